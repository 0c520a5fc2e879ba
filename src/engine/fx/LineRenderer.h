#pragma once

#include "engine/fx/Look.h"
#include "engine/render/EffectSource.h"

namespace engine {

// A ribbon through points of the world. SetEnabled shows and hides it.
class LineRenderer final : public EffectSource {
 public:
  void Describe(Fields& fields) override;
  void Submit(EffectBatch& batch) const override;

  std::vector<Vec3> points;

 private:
  RibbonLook ribbon;
  float repeats = 1;  // of the texture, from end to end
  float scroll = 0;   // repeats a second, towards the end
};

}  // namespace engine
