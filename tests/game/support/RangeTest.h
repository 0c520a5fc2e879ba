#pragma once

#include "game/combat/player/Player.h"
#include "game/level/GameMgr.h"
#include "game/support/GameTest.h"

namespace game {

// A level as a shooting range: a chosen gun, and dummies that record their hits.
class RangeTest : public GameTest {
 protected:
  static constexpr int kRifleLevel = 2;
  static constexpr int kSniperLevel = 5;
  static constexpr int kHeavyLevel = 7;

  // On a level of the first gun's kind.
  void Play(GunName gun, std::optional<GunName> secondGun = {});
  // High above the town, where nothing is in the way and no zombie can follow.
  void LeaveTheGround();
  // A hit box across the line of fire. Its hits go into `hits`.
  Object& PutDummy(float distance, PlayerPart part, float width = 4);
  // By dragging. Degrees; a positive pitch is down.
  void Look(float pitch, float yaw);
  void LookAt(Vec3 point);
  void RaiseSight();
  void LowerSight();
  void HoldFire(bool down) { Send(KeyEvent{Keyboard::LeftAlt, down}); }
  void PressFire() { Press(Keyboard::LeftAlt); }

  static Player& Hero() { return *Player::Ins(); }
  static Model& Stats() { return GameMgr::Ins()->model; }

  std::vector<int> hits;
};

}  // namespace game
