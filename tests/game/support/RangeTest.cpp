/*
 * Sets up a level for shooting tests and steers the hero through the same input that a player
 * uses. Play saves the guns and starts a level of their kind; Look and LookAt then turn the view
 * by dragging, and PutDummy places a target on the line of fire as it is at that moment. Hits on
 * dummies collect in `hits`.
 */
#include "game/support/RangeTest.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Window.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/hud/MainUI.h"
#include "game/level/zombies/ZombieEvent.h"

namespace game {

void RangeTest::Play(GunName gun, std::optional<GunName> secondGun) {
  // Relies on the order of GunName: KAR98K and the names after it count as sniper guns. The second
  // gun is saved under the type of the first, so both must be of one kind.
  const GunType type = gun >= GunName::KAR98K ? GunType::Sniper : GunType::Rifle;
  const auto equip = [type](GunName name, int slot) {
    Tables().arsenalAssets.SaveWeapon(type, name);
    Tables().arsenalAssets.SetUseGunID(type, IdOf(name), slot);
  };
  PrepareVeteran(20, [&] {
    equip(gun, 1);
    if (secondGun) equip(*secondGun, 2);
  });
  PlayLevel(type == GunType::Sniper ? kSniperLevel : kRifleLevel);
  RunFor(1);
}

void RangeTest::LeaveTheGround() {
  Hero().playerMoveControl->InitMove();
  Hero().Owner().SetPosition(Hero().Position() + kUp * 500.0F);
  Frames(2);
}

Object& RangeTest::PutDummy(float distance, PlayerPart part, float width) {
  Object& dummy = *NewObject("Dummy");
  const Ray line = GameMgr::GetRay();
  // The box is centred on the present aim, so turn the view before placing a dummy. Turning
  // afterwards does not move it.
  dummy.SetLocal(line.At(distance), LookRotation(line.direction), {width, width, 0.1F});
  dummy.Add<BoxCollider>();
  ZombieEvent& relay = *dummy.Add<ZombieEvent>();
  relay.part = part;
  relay.HitEvent.Connect(nullptr, [this](PlayerPart, int damage, bool) { hits.push_back(damage); });
  Frames(2);
  return dummy;
}

void RangeTest::Look(float pitch, float yaw) {
  constexpr float kPixelsPerDegree = 7;  // too few for any gun, so the view closes in without overshooting
  const auto miss = [&] {
    const Vec3 now = CameraSetting::Ins()->Owner().EulerAngles();
    // The error in degrees, as a direction for the finger. A view 2 degrees too far down gives a y
    // of +2, which moves the finger by 14 pixels.
    return Vec2(SignedAngle(yaw - now.y), SignedAngle(now.x - pitch));
  };
  Vec2 finger = Vec2(Window::ScreenSize()) / 2.0F;
  Send(PointerEvent{PointerAction::Down, finger});
  // The miss is measured again after each frame, so the drag corrects itself. After 200 steps it
  // stops, even if the view is still off.
  for (int step = 0; step < 200 && glm::length(miss()) > 0.01F; ++step) {
    finger += miss() * kPixelsPerDegree;
    Send(PointerEvent{PointerAction::Move, finger});
  }
  Send(PointerEvent{PointerAction::Up, finger});
}

// The eye moves as the view turns, so one turn is not enough.
void RangeTest::LookAt(Vec3 point) {
  for (int turn = 0; turn < 3; ++turn) {
    const Vec3 angles = ToEuler(LookRotation(point - GameMgr::GetRay().origin));
    Look(angles.x, angles.y);
  }
}

void RangeTest::LowerSight() {
  // The button toggles the sight, so it is tapped only when the state is the wrong one.
  if (Hero().isAim) TapOn(MainUI::Ins()->AimBtn->Name());
  RunFor(0.5F);
}

void RangeTest::RaiseSight() {
  if (!Hero().isAim) TapOn(MainUI::Ins()->AimBtn->Name());
  if (!RunUntil([] { return *CameraSetting::isFire; }, 2)) Fail("the sight does not open");
  RunFor(0.3F);
}

}  // namespace game
