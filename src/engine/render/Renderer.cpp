#include "engine/render/Renderer.h"

#include "engine/assets/AssetCache.h"
#include "engine/assets/OnDemand.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectSource.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Lights.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Painter.h"

namespace engine {
namespace {

constexpr float kVignette = 0.085F;
// A render texture shows a model from close by, so its edges are smoothed by drawing it larger, with about this many
// samples along each side of a screen pixel that shows it, and never more than twice its own size.
constexpr float kSamplesPerShownPixel = 2;
constexpr float kSupersampling = 2;
constexpr float kSupersamplingSteps = 8;  // to a unit: a picture that moves by a pixel keeps its buffers
constexpr float kSmallestScale = 0.1F;
constexpr float kBeyondFog = 1.25F;  // of the fog's end: towers show as outlines up to here

// Render textures first, since the screen may show them. A camera that a later one paints over is left out.
std::vector<Camera*> CamerasToDraw() {
  std::vector<Camera*> cameras = Camera::Enabled();
  std::ranges::stable_sort(cameras, std::less(),
                           [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
  const auto onScreen = std::ranges::find(cameras, nullptr, &Camera::target);
  if (const auto shown = Camera::OnScreen()) cameras.erase(onScreen, std::ranges::find(cameras, shown.Peek()));
  return cameras;
}

std::array<PlacedLight, Lighting::kPointLights> StrongestPointLights(const Camera& camera) {
  const Frustum frustum(camera.View().ViewProjection());
  std::vector<PlacedLight> seen;
  for (const PointLight* light : PointLight::Enabled()) {
    if (frustum.Touches(light->Position(), light->range)) seen.push_back({light->Position(), *light});
  }
  std::array<PlacedLight, Lighting::kPointLights> strongest;
  const auto weight = [&](const PlacedLight& light) {
    return light.look.intensity * light.look.range / (1 + Distance(light.position, camera.Position()));
  };
  std::ranges::partial_sort_copy(seen, strongest, std::greater(), weight, weight);
  return strongest;
}

}  // namespace

Renderer::Renderer() : blob(MakeBlob()) {
  if (!Window::CanDraw()) return;
  thread.emplace();
  Call([this] { painter = std::make_unique<gl::Painter>(); });
}

// Should the render thread fail, the painter goes once the context is back on this thread.
Renderer::~Renderer() {
  if (thread) Guarded([this] { Call([this] { painter.reset(); }); });
}

void Renderer::Prepare() {
  if (!thread || MeshRenderer::Enabled().empty()) return;
  for (const std::string& name : ListAssets("Textures", ".png")) LoadTexture("Textures/" + name);
  Call([this, screen = Window::ScreenSize(), textures = LoadedTextures()] {
    painter->BeginFrame(screen);
    for (const TexturePtr& texture : textures) {
      if (!IsDecodedOnDemand(texture->Dimensions())) painter->Upload(texture);
    }
  });
  WarmUp();
  Call(gl::ReleaseCompiler);  // which making mipmaps may have woken
}

void Renderer::WarmUp() {
  if (!thread || std::exchange(warm, true)) return;
  Call([this, screen = Window::ScreenSize()] {
    painter->BeginFrame(screen);
    painter->WarmUp();
    gl::ReleaseCompiler();
  });
}

void Renderer::Draw() {
  if (!thread) {
    overlay.Clear();
    return;
  }
  Painting& painting = paintings[gathered ^ 1];
  painting.screen = Window::ScreenSize();
  painting.showEarlier = std::exchange(unshown, true);
  painting.clearScreen = !Camera::OnScreen();
  painting.pictureCount = 0;
  PoseMeshes();
  for (const Camera* camera : CamerasToDraw()) {
    if (camera->target || !overlay.CoversAll()) camera->Call([&] { GatherCamera(*camera, painting); });
  }
  painting.pictures.resize(painting.pictureCount);  // which would hold on to what earlier frames showed
  overlay.HandOver(painting.overlay);
  TakeAtlasChanges(painting);
  Finish();
  gathered ^= 1;
  thread->Start([this, &painting] { Paint(painting); });
}

void Renderer::Present() {
  if (!thread) return;
  if (std::exchange(unshown, false)) thread->Start([] { Window::Get().Present(); });
  Finish();
}

void Renderer::ForgetFrames() {
  if (!thread) return;
  Finish();
  for (Painting& painting : paintings) {
    painting.pictures.clear();
    painting.overlay = {};
  }
}

Texture Renderer::ReadPixels(const TexturePtr& target) {
  if (!thread) Fail("there is no picture, since nothing is drawn");
  std::optional<Texture> pixels;
  Call([&] { pixels = painter->ReadPixels(target); });
  return std::move(*pixels);
}

// The atlases are written while the frame is painted, so what the overlay shows of them is taken here. Those of a
// frame that failed to be handed over stay, and go with this one.
void Renderer::TakeAtlasChanges(Painting& painting) {
  for (const Overlay::Batch& batch : painting.overlay.batches) {
    const TexturePtr& texture = batch.style.texture;
    if (texture && texture->HasChanges()) painting.atlasChanges.emplace_back(texture, texture->TakeChanges());
  }
}

// On the render thread: in the order in which it was done before the driver had a thread of its own.
void Renderer::Paint(Painting& painting) {
  if (painting.showEarlier) Window::Get().Present();
  painter->BeginFrame(painting.screen);
  for (const auto& [atlas, changes] : painting.atlasChanges) painter->Update(atlas, changes);
  painting.atlasChanges.clear();  // a page that turns has all its patches in them
  if (painting.clearScreen) painter->ClearScreen();
  for (Picture& picture : painting.pictures) {
    if (picture.sceneryShadows) {
      painter->PaintSceneryShadows(picture.sceneryCasters);
      picture.sceneryCasters = {};  // the map is seldom drawn again, and the list is large
    }
    if (picture.shot.figureShadows) painter->PaintFigureShadows(picture.figureCasters);
    painter->Paint(picture.shot);
  }
  painter->Paint(painting.overlay);
  painter->Submit();
  painting.stats = painter->Stats();
}

void Renderer::Call(std::function<void()> job) {
  thread->Run(std::move(job));
  Finish();
}

// Culling reads a mesh's vertices until the driver has them and nothing is painted, when they may be trimmed.
void Renderer::Finish() {
  thread->Wait();
  stats = paintings[gathered].stats;
  if (!painter) return;
  for (const MeshPtr& mesh : painter->TakeUploadedMeshes()) mesh->KeepOnlyPositions();
}

void Renderer::PoseMeshes() {
  posed.clear();
  for (MeshRenderer* renderer : MeshRenderer::Enabled()) {
    if (const auto drawable = renderer->Pose()) posed.push_back({renderer, *drawable});
  }
}

void Renderer::GatherCamera(const Camera& camera, Painting& painting) {
  if (painting.pictures.size() == painting.pictureCount) painting.pictures.emplace_back();
  Picture& picture = painting.pictures[painting.pictureCount];
  Shot& shot = picture.shot;
  Frame(camera, shot);
  Gather(camera, shot);
  if (shot.overEarlier && shot.meshes.Indices().empty() && shot.effects.Corners().empty()) return;
  picture.sceneryShadows = false;
  if (shot.lighting.sun.shadowStrength > 0) {
    GatherSceneryShadows(picture);
    if (shot.figureShadows) GatherFigureShadows(camera, picture);
    GatherBlobs(camera, shot);
  }
  ++painting.pictureCount;
}

void Renderer::Frame(const Camera& camera, Shot& shot) const {
  shot.overEarlier = camera.background == Background::Keep && !camera.target;
  const float screenScale = shot.overEarlier ? 1 : std::clamp(resolutionScale, kSmallestScale, 1.0F);
  const float scale = camera.target ? Supersampling(camera) : screenScale;
  shot.size = glm::max(Size(Vec2(camera.PixelSize()) * scale), 1);
  shot.target = camera.target;
  shot.background = camera.background == Background::Color ? camera.backgroundColor : kClear;
  if (!camera.target && !shot.overEarlier) shot.background->a = 1;
  if (camera.background == Background::Sky) shot.background.reset();
  shot.lighting = LightingFor(camera);
  shot.figureShadows = quality == Quality::High && shot.lighting.sun.shadowStrength > 0;
  shot.material = camera.screenMaterial;
  shot.lens.reset();
  const auto focus = camera.Find<DepthOfField>();
  if (focus && focus->IsEnabled() && focus->blurAmount > 0 && focus->focusDistance > 0) shot.lens = *focus;
  shot.seconds = float(Time::Now());
}

// A render texture that no picture shows this frame, such as one that is only read back, gets the most.
float Renderer::Supersampling(const Camera& camera) const {
  const auto shown = overlay.ShownPixels(camera.target);
  if (!shown) return kSupersampling;
  const Vec2 ratio = *shown / Vec2(camera.PixelSize());
  const float wanted = std::ceil(kSamplesPerShownPixel * std::max(ratio.x, ratio.y) * kSupersamplingSteps);
  return std::clamp(wanted / kSupersamplingSteps, 1.0F, kSupersampling);
}

Lighting Renderer::LightingFor(const Camera& camera) const {
  Lighting lighting = StudioLighting(camera.Owner().Rotation());
  lighting.points = StrongestPointLights(camera);
  if (camera.studio) return lighting;
  lighting.air = atmosphere;
  lighting.vignette = camera.target ? 0 : kVignette;
  if (!Sky::Enabled().empty()) lighting.sky = *Sky::Enabled().back();
  if (Sun::Enabled().empty()) return lighting;
  const Sun& sun = *Sun::Enabled().back();
  lighting.sun = sun;
  lighting.toSun = -sun.Owner().Forward();
  // Only one view at a time has shadows, or the map would be drawn anew for each in every frame.
  if (&camera != Camera::OnScreen().Peek()) lighting.sun.shadowStrength = 0;
  return lighting;
}

void Renderer::Gather(const Camera& camera, Shot& shot) {
  const Viewpoint view = camera.View();
  const Atmosphere& air = shot.lighting.air;
  const float reach = air.fog ? air.fogEnd * kBeyondFog : view.farPlane;
  shot.meshes.Begin(view, DrawList::Purpose::Picture, Vec2(shot.size));
  for (const auto& [renderer, drawable] : posed) {
    if (camera.layers.Has(renderer->Owner().layer) && drawable.bounds.DistanceTo(view.position) <= reach)
      shot.meshes.Add(drawable);
  }
  shot.meshes.Sort();
  shot.blobs.Begin(view.position, view.rotation);
  shot.effects.Begin(view.position, view.rotation);
  for (const EffectSource* source : EffectSource::Enabled()) {
    if (camera.layers.Has(source->Owner().layer)) source->Call([&] { source->Submit(shot.effects); });
  }
}

}  // namespace engine
