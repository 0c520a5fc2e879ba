/*
 * Finishes a drawn scene with one full-screen triangle, using the shader variant that suits the
 * shot. For a shot with a lens, Blur first copies the colours into a half-sized texture, which
 * Draw binds beside the sharp colours and the depth. Blur changes the target in use, so the final
 * one is selected between the two calls.
 */
#include "engine/render/gl/FinishPass.h"

namespace engine::gl {
namespace {

constexpr int kBlurShrink = 2;
constexpr float kWidestBlur = 0.011F;  // of the picture's height
constexpr float kApertureGain = 3.5F;

Size BlurSize(Size size) { return glm::max(size / kBlurShrink, 1); }

// Stored depth is linear in 1 / distance.
Vec4 LensValues(const Lens& lens, const Viewpoint& view) {
  // The first value times the stored depth, plus the second, is focusDistance / distance, so 1 in
  // focus. With focus 10, near 0.1 and far 100 it runs from 100 to 0.1.
  const float atNear = lens.focusDistance / view.nearPlane;
  const float atFar = lens.focusDistance / view.farPlane;
  return {atFar - atNear, atNear, lens.aperture * kApertureGain, 0};
}

}  // namespace

Canvas::Blurred::Blurred(Size size) : texture(MakeTexture(GL_RGBA8, size)), target(size, texture, 0) {}

Canvas::Canvas(Size size)
    : size(size),
      color(MakeTexture(GL_RGBA8, size)),
      depth(MakeTexture(GL_DEPTH_COMPONENT24, size)),
      scene(size, color, depth) {}

const Canvas::Blurred& Canvas::BlurredPart() { return blurred ? *blurred : blurred.emplace(BlurSize(size)); }

void FinishPass::Blur(const Shot& shot, Canvas& canvas) {
  canvas.BlurredPart().target.Use();
  SetState(Depth::Ignore, false);
  Bind(kPictureUnit, canvas.color, smooth);
  blur.Use();
  // Height / width makes both axes blur by as many pixels: 1600 x 900 at full blur gives 9.9 each
  // way.
  blur.Set("radius", Vec4(float(shot.size.y) / float(shot.size.x), 1, 0, 0) * (shot.lens->blurAmount * kWidestBlur));
  device.DrawScreen();
}

const Program& FinishPass::ProgramFor(const Shot& shot) const {
  // A material outranks a target, and a target outranks a lens.
  if (shot.material) return filtered;
  if (shot.target) return shrinking;
  return shot.lens ? focused : plain;
}

void FinishPass::Draw(const Shot& shot, const Canvas& canvas) {
  SetState(Depth::Ignore, shot.overEarlier);
  Bind(kPictureUnit, canvas.color, smooth);
  Bind(kBlurredUnit, canvas.blurred ? GLuint(canvas.blurred->texture) : 0, smooth);
  Bind(kDepthUnit, canvas.depth, exact);
  const Program& program = ProgramFor(shot);
  const ScreenMaterial material = shot.material.value_or(ScreenMaterial());
  program.Use();
  program.Set("lastPixel", Vec4(shot.size - 1, 0, 0));
  program.Set("lens", LensValues(shot.lens.value_or(Lens()), shot.meshes.View()));
  program.Set("tint", ToVec4(material.tint));
  program.Set("effect", Vec4(material.saturation, material.vignette, material.zoomBlur, shot.lighting.vignette));
  device.DrawScreen();
}

}  // namespace engine::gl
