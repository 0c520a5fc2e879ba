/*
 * Draws one shot in a fixed order. The view block and both shadow maps are bound first, then
 * opaque meshes are drawn with depth writes, then the sky if the shot has no background colour.
 * Blobs, translucent meshes and effects follow, in that order, with depth tested but no longer
 * written. Surfaces picks the program for an opaque mesh from its material.
 */
#include "engine/render/gl/ScenePass.h"

#include "engine/render/gl/ViewBlock.h"

namespace engine::gl {
namespace {

constexpr float kCloudDrift = 0.0012F;  // repeats of the noise a second

float Covers(Blend blend) { return blend == Blend::Additive ? 0 : 1; }

}  // namespace

ScenePass::Surfaces::Surfaces(std::string_view shadows)
    : plain("Surface", "Surface", {shadows}),
      textured("Surface", "Surface", {shadows, "TEXTURED"}),
      shiny("Surface", "Surface", {shadows, "TEXTURED", "SHINY"}) {}

// Shine or metal decides before the texture is looked at, so a material with shine 0.2 and no
// texture still gets the shiny program.
const Program& ScenePass::Surfaces::For(const Material& material) const {
  if (material.shine > 0 || material.metal > 0) return shiny;
  return material.texture ? textured : plain;
}

void ScenePass::Draw(Shot& shot, const ShadowMap& sceneryMap, const ShadowMap& figureMap) {
  // Takes the matrices that the maps' last Draw left, so both maps must be drawn before this pass.
  const ViewBlock block(shot, sceneryMap.Matrix(), figureMap.Matrix());
  Fill(GL_UNIFORM_BUFFER, viewBlock, std::span(&block, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock);
  sceneryMap.BindTo(kSceneryMapUnit);
  figureMap.BindTo(kFigureMapUnit);

  // glClear leaves depth untouched while depth writes are off, so this state has to be set before
  // the clear.
  SetState(Depth::TestAndWrite, false);
  const Color clear = shot.background.value_or(kBlack);
  // The colour is multiplied by its alpha: red 0.8 at alpha 0.5 clears to 0.4.
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClear(shot.background ? GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
  device.Load(shot.meshes);
  const Surfaces& surfaces = shot.figureShadows ? withFigureShadows : withoutFigureShadows;
  for (const auto& draw : shot.meshes.Opaque()) DrawMesh(surfaces.For(draw.material), draw);
  if (!shot.background) DrawSky(shot);

  SetState(Depth::Test, true);
  DrawEffects(shot.blobs);
  for (const auto& draw : shot.meshes.Translucent()) DrawMesh(translucent, draw);
  DrawEffects(shot.effects);
}

void ScenePass::DrawMesh(const Program& program, const DrawList::Draw& draw) {
  const Material& material = draw.material;
  device.BindPicture(material.texture, Device::Wrap::Repeat);
  program.Use();
  program.Set("model", draw.matrix);
  program.Set("tint", ToVec4(material.tint));
  program.Set("finish", Vec4(material.shine, material.metal, material.glow, draw.figure));
  program.Set("covers", Covers(material.blend));
  device.Draw(draw);
}

void ScenePass::DrawSky(const Shot& shot) {
  const Viewpoint& view = shot.meshes.View();
  const SkyLook& look = shot.lighting.sky;
  // Half the disc's size, in radians. The lower limit of 0.1 degrees keeps the division for "disc"
  // below finite.
  const float discRadius = glm::radians(std::max(look.discSize, 0.1F) / 2);
  SetState(Depth::Test, false);
  Bind(kPictureUnit, device.Upload(clouds), cloudSampler);
  sky.Use();
  sky.Set("toRay", Compose(kZero, view.rotation, Vec3(view.halfExtent, 1)));
  sky.Set("zenith", ToVec4(look.zenith, look.stars));
  sky.Set("horizon", ToVec4(look.horizon, look.cloudCover));
  // The drift wraps after one repeat, about 833 seconds, and the sampler repeats too, so the wrap
  // does not show as a jump.
  sky.Set("cloudLight", ToVec4(look.cloudLight, glm::fract(shot.seconds * kCloudDrift)));
  sky.Set("cloudShade", ToVec4(look.cloudShade));
  // For a small radius r, 2 / (r * r) is close to 1 / (1 - cos r). A disc of 2 degrees has r =
  // 0.01745, which gives about 6566.
  sky.Set("disc", ToVec4(look.disc, 2 / (discRadius * discRadius)));
  device.DrawScreen();
}

void ScenePass::DrawEffects(EffectBatch& batch) {
  using Corner = EffectBatch::Corner;
  if (batch.Corners().empty()) return;
  const auto& runs = batch.SortedRuns();
  Fill<Corner>(GL_ARRAY_BUFFER, corners, batch.Corners());
  SetAttributes(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                                 {2, GL_FLOAT, offsetof(Corner, uv)},
                                 {4, GL_FLOAT, offsetof(Corner, color)}});
  effect.Use();
  // All runs share the one upload above, and each draws its own range of corners with its own
  // texture and blend.
  for (const auto& run : runs) {
    device.BindPicture(run.look.texture, Device::Wrap::Repeat);
    effect.Set("style", Vec4(Covers(run.look.blend), run.look.lit, 0, 0));
    device.DrawTriangles(run.first, run.count);
  }
}

}  // namespace engine::gl
