#include "engine/render/Renderer.h"

#include "engine/assets/AssetCache.h"
#include "engine/assets/OnDemand.h"
#include "engine/core/Files.h"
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
  if (Window::CanDraw()) painter = std::make_unique<gl::Painter>();
}

Renderer::~Renderer() = default;

void Renderer::Prepare() {
  if (!painter || MeshRenderer::Enabled().empty()) return;
  painter->BeginFrame(Window::ScreenSize());
  for (const std::string& name : ListAssets("Textures", ".png")) LoadTexture("Textures/" + name);
  for (const TexturePtr& texture : LoadedTextures()) {
    if (!IsDecodedOnDemand(texture->Dimensions())) painter->Upload(texture);
  }
  WarmUp();
  gl::ReleaseCompiler();  // which making mipmaps may have woken
}

void Renderer::WarmUp() {
  if (!painter || std::exchange(warm, true)) return;
  painter->BeginFrame(Window::ScreenSize());
  painter->WarmUp();
  gl::ReleaseCompiler();
}

void Renderer::Draw(const std::function<void()>& beforePainting) {
  if (painter) {
    beginPainting = [&] {
      if (beforePainting) beforePainting();
      painter->BeginFrame(Window::ScreenSize());
      if (!Camera::OnScreen()) painter->ClearScreen();
    };
    PoseMeshes();
    for (const Camera* camera : CamerasToDraw()) {
      if (camera->target || !overlay.CoversAll()) camera->Call([&] { DrawCamera(*camera); });
    }
    BeginPainting();
    painter->Paint(overlay);
    painter->Submit();
    stats = painter->Stats();
  }
  overlay.Clear();
}

void Renderer::BeginPainting() {
  if (const auto begin = std::exchange(beginPainting, nullptr)) begin();
}

Texture Renderer::ReadPixels(const TexturePtr& target) {
  if (!painter) Fail("there is no picture, since nothing is drawn");
  return painter->ReadPixels(target);
}

void Renderer::PoseMeshes() {
  posed.clear();
  for (MeshRenderer* renderer : MeshRenderer::Enabled()) {
    if (const auto drawable = renderer->Pose()) posed.push_back({renderer, *drawable});
  }
}

void Renderer::DrawCamera(const Camera& camera) {
  Frame(camera);
  Gather(camera);
  if (shot.overEarlier && shot.meshes.Indices().empty() && shot.effects.Corners().empty()) return;
  BeginPainting();
  if (shot.lighting.sun.shadowStrength > 0) {
    RefreshSceneryShadows();
    if (shot.figureShadows) DrawFigureShadows(camera);
    GatherBlobs(camera);
  }
  painter->Paint(shot);
}

void Renderer::Frame(const Camera& camera) {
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

void Renderer::Gather(const Camera& camera) {
  const Viewpoint view = camera.View();
  const Atmosphere& air = shot.lighting.air;
  const float reach = air.fog ? air.fogEnd * kBeyondFog : view.farPlane;
  shot.meshes.Begin(view, DrawList::Purpose::Picture);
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
