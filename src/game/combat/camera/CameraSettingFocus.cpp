#include "engine/render/Camera.h"

#include <optional>

#include "engine/physics/Physics.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr Vec2 kCentre{0.5F, 0.5F};

bool InFocusWindow(Vec2 point) { return point.x > 0.3F && point.x < 0.7F && point.y > 0.3F && point.y < 0.6F; }

// Where the enemy nearest the crosshair stands, if it is near enough to draw the focus.
std::optional<Vec3> EnemyInFocus(const Camera& camera) {
  std::optional<Vec3> found;
  float best = std::numeric_limits<float>::max();
  for (const auto& enemy : ZombieMgr::Ins()->allEnemy) {
    if (!enemy) continue;
    const Vec3 point = camera.WorldToViewport(enemy->Position());
    const float offCentre = glm::distance(Vec2(point), kCentre);
    if (point.z <= 0 || offCentre >= best) continue;
    best = offCentre;
    found = InFocusWindow(point) ? std::optional(enemy->Position()) : std::nullopt;
  }
  return found;
}

}  // namespace

void CameraSetting::UpdateFocus() const {
  if (!cameraView->hasDOF) return;
  if (!*isFire) return cameraView->NormalDof();
  const RayHit hit = GameMgr::GetRayHit();
  if (!hit) return;
  // The point, not the object: one collider holds a whole block of the town.
  float focus = Distance(Position(), hit.point);
  if (const auto enemy = EnemyInFocus(*MainCamera)) focus = std::min(focus, Distance(Position(), *enemy));
  cameraView->SetFocus(focus);
}

}  // namespace game
