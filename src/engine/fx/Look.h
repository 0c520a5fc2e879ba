#pragma once

#include "engine/anim/Curve.h"
#include "engine/render/EffectBatch.h"

namespace engine {

// "texture", a file of Textures/Effects; "blend"; "lit".
void DescribeLook(Fields& fields, EffectLook& look);

inline Color ColorAt(const Curve& curve, float time) {
  const Vec4 value = curve.At(time);
  return {value.r, value.g, value.b, value.a};
}

// Of trails and lines. The curves run from 0 at the head of a trail, or the start of a line, to 1.
struct RibbonLook {
  void Describe(Fields& fields);
  RibbonPoint At(Vec3 position, float along, Vec3 eye) const;

  EffectLook look;
  Curve width{Vec4(0.1F)};  // metres, whatever the object's scale
  float widening = 0;       // times as wide again for each metre from the camera, which keeps it visible far off
  Curve color{Vec4(1)};
};

}  // namespace engine
