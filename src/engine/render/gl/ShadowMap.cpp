/*
 * Renders the casters' depth from their own view into a square texture, and keeps the matrix that
 * takes world positions to it. Draw switches its scissor and polygon offset off again before it
 * returns.
 */
#include "engine/render/gl/ShadowMap.h"

namespace engine::gl {
namespace {

constexpr float kSlopeBias = 1.2F;
constexpr float kConstantBias = 3;

}  // namespace

ShadowMap::ShadowMap(int texels)
    : texels(texels), depth(MakeTexture(GL_DEPTH_COMPONENT16, Size(texels))), target(Size(texels), 0, depth) {
  glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

void ShadowMap::Draw(Device& device, const DrawList& casters) {
  const Mat4 viewProjection = casters.View().ViewProjection();
  // Clip space runs from -1 to 1, so halving and adding 0.5 takes -1 to 0 and 1 to 1.
  matrix = Compose(Vec3(0.5F), kNoRotation, Vec3(0.5F)) * viewProjection;
  target.Use();
  SetState(Depth::TestAndWrite, false);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The outermost texels stay empty, since they answer for everything beyond the map.
  glScissor(1, 1, texels - 2, texels - 2);
  // Enabled only after the clear, which would otherwise skip the border texels and leave old depth
  // in them.
  glEnable(GL_SCISSOR_TEST);
  glPolygonOffset(kSlopeBias, kConstantBias);
  glEnable(GL_POLYGON_OFFSET_FILL);
  program.Use();
  device.Load(casters);
  for (const auto& draw : casters.Opaque()) {
    program.Set("toClip", viewProjection * draw.matrix);
    device.Draw(draw);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
