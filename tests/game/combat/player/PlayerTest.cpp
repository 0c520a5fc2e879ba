/*
 * Checks the player's body rather than his guns: aiming pose, health, death and revival, and
 * walking along a given way. Tests set the health value or launch a walk, let time pass and
 * measure positions. Walking speed is taken from the distance covered, so slowing, halting and
 * resuming all show in the same figure.
 */
#include "engine/anim/Solvers.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/Global.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/support/RangeTest.h"

namespace game {
namespace {

class PlayerTest : public RangeTest {
 protected:
  static Bindable<int>& Health() { return VarnholtGame::Game().HP; }
  // Measured from the player's own position, so it shows the pose and does not change when he is
  // moved.
  static float HeadHeight() { return Hero().Owner().Child("Head")->Position().y - Hero().Position().y; }
  static void WalkAlong(Vec3 way, float speed) {
    Hero().playerMoveControl->LaunchMove({{.moveSpeed = speed, .position = Hero().Position() + way}});
  }
  // An average over the straight line between start and end, so a halt within the span lowers it.
  float SpeedOver(float seconds) {
    const Vec3 from = Hero().Position();
    RunFor(seconds);
    return Distance(from, Hero().Position()) / seconds;
  }
};

TEST_F(PlayerTest, TheBarrelFollowsTheCrosshairWithBothHandsOnTheGun) {
  constexpr Vec3 kForeEnd{0, 0.05F, 0.28F};
  Play(GunName::M416);
  LeaveTheGround();
  RaiseSight();
  // The yaws 179 and -179 lie on both sides of the seam where angles wrap, and the pitches reach
  // 70 degrees up and down.
  for (const auto& [pitch, yaw] : {std::pair(0, 0), {-70, 100}, {-25, 179}, {30, -179}, {70, -60}}) {
    Look(float(pitch), float(yaw));
    const Ref<Object> dummy = PutDummy(pitch < 0 ? 20 : 6, PlayerPart::Pelvis);
    const Object& muzzle = *Hero().aimIK->pointer;
    EXPECT_LT(Angle(muzzle.Forward(), GameMgr::GetRayPoint() - muzzle.Position()), 0.5F) << pitch;
    EXPECT_LT(Distance(Hero().resultGun->ToWorld(kForeEnd), Hero().Owner().Child("LeftHold")->Position()), 0.04F)
        << pitch;
    // Otherwise it could stand in the way of the next direction's ray.
    dummy->Destroy();
  }
}

TEST_F(PlayerTest, FallsOnceAndGetsUpAgainAtARevive) {
  Play(GunName::MP5);
  const float standing = HeadHeight();
  Health().Set(0);
  EXPECT_EQ(Global::GameFailed->Get(), GameFailedType::PlayerDie);
  // Health falls again on a player who is already dead, which must not begin a second fall.
  Health().Set(-5);
  RunFor(1.4F);
  EXPECT_LT(HeadHeight(), standing / 2);
  Picture("dead");

  Hero().ReviveEvent();
  RunFor(0.1F);
  EXPECT_TRUE(VarnholtGame::Game().FullHP());
  EXPECT_NEAR(HeadHeight(), standing, 0.15F);
}

TEST_F(PlayerTest, HealsNoFurtherThanFull) {
  Play(GunName::MP5);
  const int full = Health().Get();
  Health().Set(full - 70);
  Hero().AddHP(50);
  // Starting 70 short, the first 50 leaves 20 missing; the second would overshoot by 30 and is cut
  // at full.
  EXPECT_EQ(Health().Get(), full - 20);
  Hero().AddHP(50);
  EXPECT_EQ(Health().Get(), full);
}

TEST_F(PlayerTest, WalksSlowerSidewaysAndWithTheSightUp) {
  Play(GunName::MP5);
  LeaveTheGround();
  LowerSight();
  Look(0, 0);
  WalkAlong(kForward * 50.0F, 2);
  Frames(2);
  EXPECT_NEAR(SpeedOver(1), 2, 0.05F);
  RaiseSight();
  // A raised sight leaves four fifths of the speed, 2 to 1.6. Turning the view 50 degrees off the
  // unchanged way takes another fifth, down to 1.28.
  EXPECT_NEAR(SpeedOver(1), 1.6F, 0.05F);
  Look(0, 50);
  EXPECT_NEAR(SpeedOver(1), 1.28F, 0.05F);
}

TEST_F(PlayerTest, ALongFrameDoesNotCarryTheWalkPastItsPoint) {
  Play(GunName::MP5);
  LeaveTheGround();
  int arrivals = 0;
  Hero().playerMoveControl->EndMoveAction.Connect(&Hero(), [&] { ++arrivals; });
  const Vec3 way = Hero().Owner().Forward() * 4.5F;
  const Vec3 goal = Hero().Position() + way;
  // At speed 10 a frame covers one unit, and the way is 4.5 long. The fifth step would end half a
  // unit too far unless it is cut short at the goal.
  frameSeconds = 0.1F;
  WalkAlong(way, 10);
  RunFor(2);
  // Time runs on well after the arrival, so an event raised again in later frames would be
  // counted.
  EXPECT_EQ(arrivals, 1);
  EXPECT_LT(Distance(Hero().Position(), goal), 0.01F);
}

TEST_F(PlayerTest, ANearZombieHaltsTheWalk) {
  Play(GunName::MP5);
  const ZombieInfo ahead{.ZombiePosition = Hero().Position() + Hero().Owner().Forward() * 2.8F,
                         .ZombieID = "10001",
                         .InWave = 1,
                         .DelayTime = 100};
  Zombie& zombie = ZombieMgr::Ins()->Spawn(ahead, MoveType::LowWalk, StartMotionType::Stand, true);
  WalkAlong(Hero().Owner().Forward() * 5.0F, 1);
  EXPECT_EQ(SpeedOver(0.5F), 0);
  // Far more damage than needed, to clear the way. The walk must then go on by itself, as no new
  // one is launched.
  zombie.OnHit(PlayerPart::Head, 9999, false);
  EXPECT_GT(SpeedOver(0.5F), 0.5F);
}

TEST_F(PlayerTest, ARunCanBeginWithALevelThatHasNoHandGun) {
  PrepareVeteran(20);
  // The launch and the skin come before the level, and no earlier level has put a gun into the
  // player's hands.
  LaunchGame();
  Hero().SetSkin();
  PlayLevel(4);
  EXPECT_EQ(Hero().arsenalInfo.id, IdOf(GunName::MP5));
}

}  // namespace
}  // namespace game
