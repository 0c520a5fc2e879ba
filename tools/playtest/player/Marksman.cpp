/*
 * Turns the state of the fight into thumb input, one frame at a time. Step has Look choose a
 * target, Track drag the view towards it and tell how far off the aim seems, and then either
 * UseProp or Shoot act on that. Target, wobble and the times of the next glance, reaction and tap
 * carry over between frames. Step belongs before the frame that is to take its input, once for
 * each, since the drag is scaled by the frame's duration.
 */
#include "playtest/player/Marksman.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/player/Player.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropSlot.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"

namespace playtest {
namespace {

constexpr float kGlanceSeconds = 0.15F;
constexpr float kTapSeconds = 0.35F;
constexpr float kWobbleSeconds = 0.4F;
constexpr float kFastestThumb = 2400;  // pixels a second

// Yaw to the right and pitch upwards.
Vec2 Bearing(Vec3 direction) {
  // Rounding can bring a unit vector's y just past 1, where asin gives NaN, hence the clamp. Yaw
  // is measured from z towards x, so (1, 0, 0) has a yaw of 90.
  return glm::degrees(Vec2(std::atan2(direction.x, direction.z), std::asin(std::clamp(direction.y, -1.0F, 1.0F))));
}

Vec2 Turn(Vec3 from, Vec3 to) {
  const Vec2 turn = Bearing(to) - Bearing(from);
  // Yaw jumps at 180 degrees: from 170 to -170 the plain difference is -340, for a turn of 20.
  return {SignedAngle(turn.x), turn.y};
}

// What a player soon learns by feel.
float DegreesAPixel() {
  // Track divides by this to turn degrees into pixels: 6 degrees with an unzoomed sniper gun take
  // 50 pixels. A prop in hand is asked about first, as it counts before the gun.
  const bool zoomed = CameraSetting::Ins()->cameraView->isZoom;
  if (MainUI::Ins()->propUI->IsProp()) return zoomed ? 0.055F : 0.1F;
  if (Player::Ins()->GunType == GunType::Sniper) return zoomed ? 0.015F : 0.12F;
  if (Player::Ins()->GunType == GunType::Rifle) return zoomed ? 0.08F : 0.14F;
  return 0.05F;
}

bool CanUse(PropType prop) {
  const PropSlot& slot = MainUI::Ins()->propUI->Slot(prop);
  return slot.IsActive() && slot.IsReady() && slot.Count() > 0;
}

}  // namespace

void Marksman::Step() {
  // A tap is a hold that lasts until the next step. Clearing the flag here keeps the hold of a
  // burst, which doesn't set it, from being cut short.
  if (std::exchange(tapping, false)) thumbs.Release();
  Look();
  if (!target) {
    thumbs.Release();
    if (MainUI::Ins()->lookBtn->IsActive()) Tap(MainUI::Ins()->lookBtn->Owner());
    return;
  }
  if (Time::Now() < reactsAt) return thumbs.Release();
  const float distance = Distance(GameMgr::GetRay().origin, target->Point());
  const float radius = MainUI::Ins()->propUI->IsProp() ? 1 : target->radius;
  // Compares the error with the angle the target fills: a radius of 0.3 at 10 metres allows 1.7
  // degrees, the radius of 1 for a prop 5.7.
  const bool onTarget = Track() < glm::degrees(std::atan2(radius, distance));
  if (!UseProp(onTarget)) Shoot(onTarget);
}

void Marksman::Look() {
  // A target that has gone is replaced at once, without waiting for the next glance, because Track
  // needs its point.
  const bool lost = target && (!target->whole || !target->part);
  if (Time::Now() < nextLook && !lost) return;
  nextLook = Time::Now() + kGlanceSeconds;
  const Ref<Object> before = target ? target->whole : nullptr;
  target = ChooseTarget(before);
  // The new target may be another part or enemy, and the jump to it must not count as movement.
  lastPoint.reset();
  // A different enemy costs reaction time, 0.28 to 0.52 seconds at the default 0.4. Another part
  // of the same one costs none.
  if (target && target->whole != before) reactsAt = Time::Now() + skill.reaction * dice.Range(0.7F, 1.3F);
}

float Marksman::Track() {
  const float seconds = Time::Delta();
  const Ray sight = GameMgr::GetRay();
  const Vec3 point = target->Point();
  const Vec3 moved = point - std::exchange(lastPoint, point).value_or(point);

  // Keeps the wobble's spread the same at any frame rate. Uniform jitter from -1 to 1 has a
  // variance of 1/3, so the factor 3 * (1 - kept * kept) adds just what the decay takes away, and
  // the variance settles at 1.
  const float kept = std::exp(-seconds / kWobbleSeconds);
  const Vec2 jitter(dice.Range(-1.0F, 1.0F), dice.Range(-1.0F, 1.0F));
  wobble = wobble * kept + jitter * std::sqrt(3 * (1 - kept * kept));
  const Vec2 error = wobble * skill.tremor * CameraSetting::Ins()->MainCamera->fieldOfView;

  const Vec2 off = Turn(sight.direction, Direction(sight.origin, point)) + error;
  const Vec2 drift = Turn(Direction(sight.origin, point - moved), Direction(sight.origin, point));
  // The share of the error covered depends on time, not on frames: 63 percent in `tracking`
  // seconds. The target's own movement is added in full, or the aim would trail behind a walking
  // zombie.
  const Vec2 pixels = (off * (1 - std::exp(-seconds / skill.tracking)) + drift) / DegreesAPixel();
  // Shortens a drag that is too fast but keeps its direction: at 60 frames a second the limit is
  // 40 pixels, so 100 are divided by 2.5.
  thumbs.Slide(pixels / std::max(1.0F, glm::length(pixels) / (kFastestThumb * seconds)));
  return glm::length(off);
}

void Marksman::Shoot(bool onTarget) {
  const Player& player = *Player::Ins();
  const Object& trigger = MainUI::Ins()->FireBtn->Owner();
  const bool holdsProp = MainUI::Ins()->propUI->IsProp();
  const bool automatic =
      player.GunType == GunType::HeavyMachineGun || (player.GunType == GunType::Rifle && !player.HoldsShotgun());
  if (automatic && !holdsProp) {
    // For automatic guns nextTap marks the end of the burst, 0.15 seconds after the last frame on
    // target.
    if (onTarget) nextTap = Time::Now() + kGlanceSeconds;
    if (onTarget) thumbs.Hold(trigger);
    // A burst runs on for a moment after the aim has slipped.
    if (Time::Now() > nextTap || !player.ArmsAreFree()) thumbs.Release();
    return;
  }
  // Before the gun is aimed, a true error under 3 degrees is enough to tap the trigger. An aimed
  // gun or a prop needs onTarget.
  const bool nearly = Angle(GameMgr::GetRay().direction, Direction(GameMgr::GetRay().origin, target->Point())) < 3;
  if (player.ArmsAreFree() && (holdsProp || player.isAim ? onTarget : nearly)) Tap(trigger);
}

bool Marksman::UseProp(bool onTarget) {
  const PropType prop = skill.usesProps && !MainUI::Ins()->propUI->IsProp() ? WantedProp(onTarget) : PropType::None;
  if (prop == PropType::None) return false;
  // Tap refuses while a thumb holds, so a burst is released first and the slot tapped in a later
  // step. Returning true meanwhile keeps Shoot from pressing the trigger again.
  thumbs.IsHolding() ? thumbs.Release() : void(Tap(MainUI::Ins()->propUI->Slot(prop).Owner()));
  return true;
}

PropType Marksman::WantedProp(bool onTarget) const {
  constexpr float kBatReach = 3;
  constexpr float kSafeDistance = 9;
  if (!Player::Ins()->ArmsAreFree() || !MainUI::Ins()->FireBtn->IsActive()) return PropType::None;
  const auto within = [](float metres) {
    return ZombieMgr::Ins()->HasInRangeZombie(Player::Ins()->Position(), metres);
  };
  const IGameModel& health = VarnholtGame::Game();
  // The order is the priority, and the first prop that is both called for and usable wins. The
  // painkiller needs health below half, 49 of 100 but not 50, and no zombie within 9 metres.
  const std::pair<PropType, bool> reasons[] = {
      {PropType::BaseballBat, within(kBatReach)},
      {PropType::Painkiller, health.HP.Get() * 2 < health.MaxHP.Get() && !within(kSafeDistance)},
      {PropType::Grenade, onTarget && target->crowd >= 5},
      {PropType::Electric, onTarget && target->crowd >= 4 && within(2 * kSafeDistance)},
      {PropType::Unlimited, onTarget && target->tough && Player::Ins()->GunType == GunType::Rifle},
      {PropType::Rocket, target->tough && target->crowd >= 3},
  };
  for (const auto& [prop, called] : reasons) {
    if (called && CanUse(prop)) return prop;
  }
  return PropType::None;
}

bool Marksman::Tap(const Object& control) {
  if (Time::Now() < nextTap || thumbs.IsHolding()) return false;
  nextTap = Time::Now() + kTapSeconds;
  // Remembers whether the hold took effect, so that the next Step releases a tap that was really
  // made.
  return tapping = thumbs.Hold(control);
}

}  // namespace playtest
