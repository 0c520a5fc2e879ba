/*
 * Fills the lists of shadow casters and the blobs from the meshes posed for this frame, once the
 * shot's view and lighting are set. The scenery's map outlives the frame, and `drawnShadows`
 * remembers what it was drawn for. The figures' casters are gathered anew for each picture that
 * shows them.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowArea.h"
#include "engine/render/gl/Painter.h"

namespace engine {
namespace {

constexpr float kShadowSlack = 26;  // metres that the view may drift before the scenery's shadows follow

constexpr Color kBlobColor = Color::Hex(0x0A0C18);
constexpr float kBlobLift = 0.04F;  // metres
constexpr float kBlobWidth = 1.15F;
constexpr float kContactOpacity = 0.6F;
constexpr float kCastOpacity = 0.4F;
constexpr float kLongestCast = 1.7F;  // metres

}  // namespace

void Renderer::GatherSceneryShadows(Picture& picture) {
  const Viewpoint& view = picture.shot.meshes.View();
  DrawnShadows wanted{kSceneryShadows.Center(view), picture.shot.lighting.toSun};
  for (const auto& [renderer, drawable] : posed) {
    const std::uint64_t identity = renderer->Identity().generation;
    // A sum does not depend on the order of the renderers, and cubing tells apart sets whose plain
    // sums agree: 1 and 4 give 65, 2 and 3 give 35. A caster that merely moves leaves it
    // unchanged.
    if (renderer->ShadowKind() == Shadow::Still) wanted.casters += identity * identity * identity;
  }
  // Distance is measured from where the map was last drawn, not from the last frame, so slow drift
  // adds up until it reaches the slack.
  if (drawnShadows && drawnShadows->casters == wanted.casters && drawnShadows->toSun == wanted.toSun &&
      Distance(drawnShadows->center, wanted.center) < kShadowSlack) {
    return;
  }
  drawnShadows = wanted;
  picture.sceneryShadows = true;
  DrawList& casters = picture.sceneryCasters;
  casters.Begin(kSceneryShadows.SunView(wanted.toSun, view), DrawList::Purpose::SceneryShadows);
  for (const auto& [renderer, drawable] : posed) {
    if (renderer->ShadowKind() == Shadow::Still) casters.Add(drawable);
  }
}

void Renderer::GatherFigureShadows(const Camera& camera, Picture& picture) {
  const Shot& shot = picture.shot;
  DrawList& casters = picture.figureCasters;
  casters.Begin(kFigureShadows.SunView(shot.lighting.toSun, shot.meshes.View()), DrawList::Purpose::FigureShadows);
  for (const auto& [renderer, drawable] : posed) {
    // The camera's layers count here, but not for the scenery's map.
    if (renderer->ShadowKind() == Shadow::Moving && camera.layers.Has(renderer->Owner().layer)) casters.Add(drawable);
  }
}

// A dark patch under each skeleton and, where no real shadow is drawn, a longer one that points away from the sun.
void Renderer::GatherBlobs(const Camera& camera, Shot& shot) {
  const Lighting& lighting = shot.lighting;
  const Vec3 away = Normalized(Flat(-lighting.toSun));
  // Shadow length for one metre of height: a sun at 0.6 across and 0.8 up gives 0.75. The floor of
  // 0.1 keeps a sun at or below the horizon from dividing by zero or turning the sign, and the cap
  // stops a low one from stretching the blob without end.
  const float length = std::min(Length(Flat(lighting.toSun)) / std::max(lighting.toSun.y, 0.1F), kLongestCast);
  // Strength scales both patches: at 0.5 the contact patch has an alpha of 0.3 and the cast one
  // 0.2.
  const Color color = kBlobColor.WithAlpha(Clamp01(lighting.sun.shadowStrength));
  std::vector<Ref<Object>> skeletons;
  std::vector<Billboard> blobs;
  for (const auto& [renderer, drawable] : posed) {
    const Ref<Object> hips = renderer->Hips();
    // Several meshes may hang on one skeleton; the first that passes adds its blobs, and the rest
    // are skipped, or the patches would darken each other.
    if (!hips || renderer->ShadowKind() != Shadow::Moving || !camera.layers.Has(renderer->Owner().layer) ||
        !shot.meshes.Sees(drawable.bounds) || Contains(skeletons, hips)) {
      continue;
    }
    skeletons.push_back(hips);
    const float scale = std::abs(hips->Scale().y);
    // The height comes from the hips' parent where there is one, so the patch stays down while the
    // hips themselves rise and fall.
    const float floor = hips->Parent() ? hips->Parent()->Position().y : hips->Position().y;
    const Vec3 place = Flat(hips->Position()) + kUp * (floor + kBlobLift);
    blobs.push_back({.position = place,
                     .size = Vec2(kBlobWidth * scale),
                     .color = color.WithAlpha(color.a * kContactOpacity),
                     .normal = kUp});
    // Inside the radius of the figures' map the real shadow replaces the long blob; the contact
    // patch stays either way.
    if (shot.figureShadows &&
        Distance(Flat(place), Flat(kFigureShadows.Center(shot.meshes.View()))) < kFigureShadows.radius)
      continue;
    // With a length and scale of 1, this is 1.15 by 2.55 metres, centred 0.6 metres from the
    // contact patch.
    blobs.push_back({.position = place + away * (length * scale * 0.6F),
                     .size = Vec2(kBlobWidth, kBlobWidth + length * 1.4F) * scale,
                     .color = color.WithAlpha(color.a * kCastOpacity),
                     .axis = away,
                     .normal = kUp});
  }
  shot.blobs.Add({.texture = blob}, blobs);
}

}  // namespace engine
