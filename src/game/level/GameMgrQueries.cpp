/*
 * Looks up levels and chapters in the data tables and works out aim points and screen positions
 * from the main camera. Aiming starts with the ray through the middle of the view, which GetRayHit
 * tests against the combat layers. GetRay needs a main camera, whereas GetRayPoint checks for one
 * first.
 */
#include "game/level/GameMgr.h"

#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/Config.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"

namespace game {
namespace {

constexpr float kRayRange = 50000;
constexpr float kOpenSky = 300;  // metres to the aim point when nothing is there

Ref<Camera> MainCamera() { return CameraSetting::Ins() ? CameraSetting::Ins()->MainCamera : nullptr; }

// From a viewport coordinate to shares of the canvas from its centre; beyond the screen at half the pace.
float DrawnIn(float viewport) {
  // On screen, 0.75 gives 0.25. Beyond it, 1.5 gives 0.5 plus half of the extra 0.5, so 0.75. The
  // excess is capped at 1, which keeps results between -1 and 1.
  const float onScreen = Clamp01(viewport);
  return onScreen - 0.5F + std::clamp(viewport - onScreen, -1.0F, 1.0F) / 2;
}

}  // namespace

const LevelCfg2& GameMgr::GetLevelCfg(int level) const {
  // Levels count from 1 and the table from 0, so level 1 is row 0.
  if (level < 1 || level > GetMaxLevelCfg()) Fail("there is no level {}", level);
  return Tables().dataAssetsManager2.levelCfgs[level - 1];
}

int GameMgr::GetMaxLevelCfg() const { return int(Tables().dataAssetsManager2.levelCfgs.size()); }

int GameMgr::GetCurChapter() const { return ChapterOf(model.CurLevel); }

// The chapter of the level after the last completed one.
int GameMgr::GetMaxChapter() const { return ChapterOf(completeLevel + 1); }

int GameMgr::GetChapterStar(int chapter) const {
  const auto& chapters = Tables().dataAssetsManager2.chapterInfo;
  const auto found = std::ranges::find(chapters, chapter, &ChapterInfo::chapter);
  return found == chapters.end() ? 0 : found->needStar;
}

LayerMask GameMgr::CombatLayers() { return LayerMask::Except({"Bullet", "Player", "Ignore"}); }

Ray GameMgr::GetRay() { return MainCamera()->ViewportRay({0.5F, 0.5F}); }

RayHit GameMgr::GetRayHit(const Ray& ray) { return Physics::Raycast(ray, kRayRange, CombatLayers()); }

Vec3 GameMgr::GetRayPoint() {
  if (!MainCamera()) return kZero;
  const Ray ray = GetRay();
  const RayHit hit = GetRayHit(ray);
  return hit ? hit.point : ray.At(kOpenSky);
}

std::vector<RayHit> GameMgr::GetAllRayHit() { return Physics::RaycastAll(GetRay(), kRayRange, CombatLayers()); }

Vec3 GameMgr::WorldToScreenPoint(Vec3 position, bool clamp) {
  if (!clamp) return MainCamera()->WorldToScreen(position);
  const Vec3 point = MainCamera()->WorldToViewport(position);
  // A clamped point goes to the left or right edge even if it was on screen: (0.7, 1.4) becomes
  // (0.99, 1). The depth in z is kept.
  const Vec2 onEdge(point.x > 0.5F ? 0.99F : 0.01F, Clamp01(point.y));
  return {onEdge * Vec2(MainCamera()->PixelSize()), point.z};
}

Vec2 GameMgr::WorldToScreenRectPos(Vec3 worldPos, Ref<Camera> cam, bool isClamp) {
  if (!MainCamera()) return {};
  Vec2 point((cam ? cam : MainCamera())->WorldToViewport(worldPos));
  if (isClamp) point = glm::clamp(point, 0.0F, 1.0F);
  return Vec2(DrawnIn(point.x), DrawnIn(point.y)) * MainUI::Ins()->scaleWithScreen;
}

void GameMgr::AxisLookAt(Object& self, Vec3 lookPos, Vec3 directionAxis, bool isSelfLocalPos) {
  const Vec3 axis = self.Rotation() * directionAxis;
  const Vec3 wanted = lookPos - (isSelfLocalPos ? self.LocalPosition() : self.Position());
  // Turns by the angle between the two directions, about the line at right angles to both. Both
  // are world directions, so the turn is multiplied on the left of the present rotation.
  self.SetRotation(AngleAxis(Angle(axis, wanted), glm::cross(axis, wanted)) * self.Rotation());
}

}  // namespace game
