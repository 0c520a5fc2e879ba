#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

// Depth as the sun sees it. Whatever lies outside it is in the sun.
class ShadowMap {
 public:
  explicit ShadowMap(int texels);

  void Draw(Device& device, const DrawList& casters);
  void BindTo(Unit unit) const { Bind(unit, depth, sampler); }
  // From the world to the map's 0..1.
  const Mat4& Matrix() const { return matrix; }

 private:
  int texels;
  Program program{"Shadow", "Shadow"};
  SamplerName sampler = MakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  TextureName depth;
  Target target;
  Mat4 matrix{1};
};

}  // namespace engine::gl
