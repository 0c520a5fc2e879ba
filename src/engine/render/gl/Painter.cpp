/*
 * Paints a frame: BeginFrame sets the screen's size and drops what has lain idle, then come the
 * shadow maps, the shots that use them, and the overlay. A shot is drawn into a canvas shared by
 * all shots of its size, then finished into its texture or onto the screen. The 3D passes are
 * built when first needed, so painting an overlay alone does not build them.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/ShadowArea.h"

namespace engine::gl {
namespace {

constexpr int kCanvasIdleFrames = 30;
constexpr int kWarmUpPixels = 6;  // not a power of two, as no screen is

}  // namespace

Painter::Passes::Passes(Device& device)
    : sceneryMap(kSceneryShadows.texels), figureMap(kFigureShadows.texels), scene(device), finish(device) {}

Painter::Passes& Painter::WorldPasses() { return passes ? *passes : passes.emplace(device); }

void Painter::WarmUp() {
  auto triangle = std::make_shared<Mesh>(
      Mesh{.vertices = {{kForward}, {kForward + kUp}, {kOne}}, .indices = {0, 1, 2}, .parts = {{0, 3}}});
  triangle->Survey();
  const MeshPtr mesh = triangle;
  const std::array<Material, 4> materials{{{}, {.texture = MakeBlob()}, {.shine = 1}, {.blend = Blend::Transparent}}};
  Shot shot;
  shot.meshes.Begin({}, DrawList::Purpose::Picture);
  for (const Material& material : materials)
    shot.meshes.Add({.mesh = mesh, .materials = {&material, 1}, .bounds = mesh->bounds});
  shot.effects.Add({}, std::array{Billboard{kForward}});

  const auto paintBothWays = [&] {
    // The screen's own size is finished straight onto the screen, the small one by way of a
    // stretched texture. BeginFrame must have set the screen's size by now.
    for (const Size& size : {screen, Size(kWarmUpPixels)}) {
      shot.size = size;
      Paint(shot);
    }
  };
  PaintFigureShadows(shot.meshes);
  paintBothWays();
  shot.figureShadows = true;
  shot.lens.emplace();
  paintBothWays();
  shot.material.emplace();
  paintBothWays();
  // The material has to go, or FinishPass would choose its variant again instead of the one for a
  // target.
  shot.material.reset();
  shot.target = MakeRenderTexture(shot.size);
  Paint(shot);
}

void Painter::BeginFrame(Size screenSize) {
  screen = screenSize;
  device.stats = {};
  device.Sweep();
  for (auto& [size, canvas] : canvases) ++canvas.idleFrames;
  // CanvasOf resets the count, so a canvas outlasts 30 calls without use and goes at the 31st.
  std::erase_if(canvases, [](const auto& entry) { return entry.second.idleFrames > kCanvasIdleFrames; });
}

void Painter::ClearScreen() {
  Use(nullptr);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::PaintSceneryShadows(const DrawList& casters) {
  WorldPasses().sceneryMap.Draw(device, casters);
  ++device.stats.sceneryShadowMaps;
}

void Painter::PaintFigureShadows(const DrawList& casters) { WorldPasses().figureMap.Draw(device, casters); }

void Painter::Paint(Shot& shot) {
  auto& [sceneryMap, figureMap, scene, finish] = WorldPasses();
  Canvas& canvas = CanvasOf(shot.size);
  device.stats.shotPixels += std::int64_t(shot.size.x) * shot.size.y;
  canvas.scene.Use();
  scene.Draw(shot, sceneryMap, figureMap);
  if (shot.lens) finish.Blur(shot, canvas);
  // A 1280 x 720 shot on a 1920 x 1080 screen is finished at its own size and then stretched. A
  // shot with a target is fitted to it by the finishing draw instead.
  const bool stretched = !shot.target && shot.size != screen;
  if (stretched && !canvas.finished) canvas.finished = MakeRenderTexture(shot.size);
  // The result owns the framebuffer, so it must be kept until the drawing is done. Deleting a
  // bound framebuffer would put the screen back in its place.
  const auto target = Use(stretched ? canvas.finished : shot.target);
  finish.Draw(shot, canvas);
  if (stretched) target->StretchToScreen(screen);
}

void Painter::Paint(const Overlay::Drawing& overlay) {
  Use(nullptr);
  SetState(Depth::Ignore, true);
  Fill<OverlayVertex>(GL_ARRAY_BUFFER, flatVertices, overlay.vertices);
  SetAttributes(sizeof(OverlayVertex), {{2, GL_FLOAT, offsetof(OverlayVertex, position)},
                                        {2, GL_FLOAT, offsetof(OverlayVertex, uv)},
                                        {4, GL_FLOAT, offsetof(OverlayVertex, color)}});
  flat.Use();
  // Scales pixels to clip space, which is 2 wide: on a screen 1920 wide, 1920 units become 2.
  flat.Set("toClip", Vec4(2.0F / Vec2(screen), 0, 0));
  for (const auto& [style, first, count] : overlay.batches) {
    const bool rendered = style.texture && style.texture->PixelFormat() == Texture::Format::Target;
    Bind(kPictureUnit, device.Upload(style.texture ? style.texture : device.White()), unfiltered);
    // Additive batches are marked by a 0 here, as the blend state is set once for all batches.
    flat.Set("style", Vec4(!style.additive, style.grey, rendered, 0));
    device.DrawTriangles(first, count);
  }
}

Texture Painter::ReadPixels(const TexturePtr& target) {
  constexpr int kPixelBytes = 4;
  const auto source = Use(target);
  const Size size = target ? target->Dimensions() : screen;
  const std::size_t rowBytes = std::size_t(size.x) * kPixelBytes;
  std::vector<std::uint8_t> pixels(rowBytes * size.y);
  // Rows of four-byte pixels already meet OpenGL's default alignment of 4, so they arrive without
  // padding.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL delivers the bottom row first, so rows are swapped from the outside in. Of three rows,
  // the first and last change places and the middle one stays.
  for (auto top = pixels.begin(), end = pixels.end(); end - top > std::ptrdiff_t(rowBytes);
       top += rowBytes, end -= rowBytes) {
    std::swap_ranges(top, top + rowBytes, end - rowBytes);
  }
  return {size, Texture::Format::Rgba, std::move(pixels)};
}

Canvas& Painter::CanvasOf(Size size) {
  // The canvas is built just for a size not yet in the map. A map's entries do not move when
  // others are added, so the reference stays good until BeginFrame drops the canvas.
  Canvas& canvas = canvases.try_emplace({size.x, size.y}, size).first->second;
  canvas.idleFrames = 0;
  return canvas;
}

std::optional<Target> Painter::Use(const TexturePtr& target) {
  if (target) return Target(target->Dimensions(), device.Upload(target), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  return std::nullopt;
}

}  // namespace engine::gl
