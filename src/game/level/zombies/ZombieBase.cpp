/*
 * Keeps a zombie's life bar and its two arrows in step with its place in the world. They come from
 * pools, the bar at the first AddLifebar() and the arrows at InitArrows(), and go back on death or
 * destruction. Update() projects the zombie through the camera, and SetArrows() picks between the
 * arrow in the scope and the one on the screen.
 */
#include "game/level/zombies/ZombieBase.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/foundation/catalogues/ZombieCharacterAssets.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

// Metres above the feet.
constexpr float kBarHeight = 2;
constexpr float kBigBarHeight = 3.8F;
constexpr float kArrowHeight = 2.2F;
constexpr float kMiddleHeight = 1;

constexpr Color kOrdinaryArrow{1, 0.5F, 0, 1};
constexpr Color kSpecialArrow{1, 0, 0, 1};
constexpr Vec2 kScopeArrowPlace{0, -25};
// Shares of the viewport.
constexpr float kEdgeInset = 0.01F;
constexpr float kScopeInset = 0.2F;

void PutOnScreen(Object& object, Vec2 pixel) { object.SetPosition({pixel, 0}); }

bool IsBeside(Vec3 viewport) { return viewport.x < 0 || viewport.x > 1; }

Ref<Object> TakeFromPool(const std::string& pool, Ref<Object> parent) {
  const Ref<Object> object = PoolManager::Ins()->Get(pool);
  object->SetParent(parent, Keep::Local);
  return object;
}

// The pools may be gone already when a whole scene ends.
void ReturnToPool(Ref<Object> object) {
  if (object && PoolManager::Ins()) PoolManager::Ins()->Save(object);
}

}  // namespace

void ZombieBase::AddLifebar(float value) {
  if (!lifebar) lifebar = TakeFromPool("Lifebar", MainUI::Ins()->OtherCanvas);
  lifebar->Child("Value")->Get<Image>()->fill = value;
  PlaceLifebar();
}

// Needs `zombieCharacter`, which decides the colour.
void ZombieBase::InitArrows() {
  if (arrows) return;
  arrows = TakeFromPool("Arrows", MainUI::Ins()->OtherCanvas)->Get<Animator>();
  arrowsAIM = TakeFromPool("ArrowsAIM", MainUI::Ins()->AIM->Owner());
  UiRect::Of(*arrowsAIM).SetAnchoredPosition(kScopeArrowPlace);
  for (Object* arrow : {&arrows->Owner(), &*arrowsAIM}) {
    arrow->FindInTree<Image>(Search::All)->color = zombieCharacter->IsOrdinary() ? kOrdinaryArrow : kSpecialArrow;
  }
  SetArrows();
}

void ZombieBase::Update() {
  if (lifebar) PlaceLifebar();
  SetArrows();
}

void ZombieBase::PlaceLifebar() const {
  const float height = zombieCharacter->IsBig() ? kBigBarHeight : kBarHeight;
  const Vec3 point = GameMgr::WorldToScreenPoint(Position() + kUp * height, false);
  PutOnScreen(*lifebar, point);
  // A point behind the camera has a negative depth yet still yields a pixel, so the bar is hidden
  // there.
  lifebar->SetActive(point.z >= 0);
}

void ZombieBase::SetArrows() {
  const Ref<Camera> camera = CameraSetting::Ins()->MainCamera;
  if (!arrows || !camera) return;
  const Vec3 viewport = camera->WorldToViewport(Position() + kUp * kMiddleHeight);
  const bool sniping = Player::Ins()->GunType == GunType::Sniper;
  // The scope arrow is kept up to date whenever a sniper rifle is held; the other one gives way
  // only while the scope is up.
  if (sniping) SetScopeArrow(viewport);
  const bool scoped = sniping && MainUI::Ins()->AIM->IsActive();
  arrows->SetActive(!scoped);
  if (!scoped) SetEdgeArrow(*camera, viewport);
}

void ZombieBase::SetScopeArrow(Vec3 viewport) {
  // The inset applies to height alone: a zombie at (0.9, 0.5) gets no arrow, one at (0.5, 0.85)
  // does, as 0.85 is above 0.8.
  const bool shown = viewport.y > 1 - kScopeInset || viewport.y < kScopeInset || IsBeside(viewport);
  arrowsAIM->SetActive(shown);
  if (!shown) return;
  const Vec2 point = GameMgr::WorldToScreenRectPos(Position() + kUp * kMiddleHeight, {}, true);
  // A turn from the last rotation would have no axis when the zombie is exactly opposite.
  arrowsAIM->SetLocalRotation(kNoRotation);
  GameMgr::AxisLookAt(*arrowsAIM, {point, 0}, kRight, true);
}

void ZombieBase::SetEdgeArrow(const Camera& camera, Vec3 viewport) {
  Object& arrow = arrows->Owner();
  const bool offScreen = viewport.z < 0 || IsBeside(viewport);
  if (offScreen) {
    // The flag holds the last choice, so the clip starts on the change to off screen and is not
    // restarted every frame.
    if (!arrowsAnimatorIsNoraml) arrows->Play("ArrowsNormal");
    const Object& player = Player::Ins()->Owner();
    // Behind the camera viewport.x is mirrored, so the side comes from the player's facing.
    // Looking along +z, a zombie towards -x gives a negative y, which means left.
    const bool left = glm::cross(player.Forward(), Position() - player.Position()).y < 0;
    arrow.SetLocalEuler({0, 0, left ? 180 : 0});
    // On a view 1000 pixels wide the arrow sits at 10 or 990.
    PutOnScreen(arrow, Vec2(left ? kEdgeInset : 1 - kEdgeInset, Clamp01(viewport.y)) * Vec2(camera.PixelSize()));
  } else {
    arrows->Play("ArrowsHide");
    arrow.SetLocalEuler({0, 0, -90});
    PutOnScreen(arrow, camera.WorldToScreen(Position() + kUp * kArrowHeight));
  }
  arrowsAnimatorIsNoraml = offScreen;
}

// The member is emptied first, so a second return, as in OnDestroy() after a death, finds nothing
// to give back.
void ZombieBase::ReturnLifebar() { ReturnToPool(std::exchange(lifebar, {})); }

void ZombieBase::ReturnArrows() {
  if (arrows) ReturnToPool(std::exchange(arrows, {})->Owner());
  ReturnToPool(std::exchange(arrowsAIM, {}));
}

void ZombieBase::OnDestroy() {
  ReturnLifebar();
  ReturnArrows();
}

}  // namespace game
