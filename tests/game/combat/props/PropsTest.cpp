/*
 * Throws grenades, electric fields and rockets through the keyboard and follows them to their
 * blast or end, at a low and a high frame rate. The fixture stocks the save and starts a level;
 * most throws then happen high in the air against a wall built across the view. Flight times are
 * read from the game's clock between release and blast, and stock is read from the running level.
 * Pauses, a turned camera and a level that ends in mid-flight are put between those two moments.
 */
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/combat/props/Electric_Fx.h"
#include "game/combat/props/Grenade.h"
#include "game/combat/props/Key.h"
#include "game/combat/props/Rocket.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/level/GameMgr.h"
#include "game/level/obstacles/ExplosiveBarrelScript.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

constexpr int kLevel = 3;
constexpr int kStock = 3;
constexpr Keyboard kRocketKey = Keyboard::Digit1, kGrenadeKey = Keyboard::Digit2, kElectricKey = Keyboard::Digit3;

// Played high above the town, where a throw meets only what a test puts there.
class PropsTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  PropsTest() {
    // Set before the level starts, so its opening already runs at the rate under test.
    frameSeconds = 1.0F / float(GetParam());
    // The stock is written while the save is prepared, because the level takes its counts when it
    // starts.
    PrepareVeteran(12, [] {
      for (const char* key : {"RocketCount", "GrenadeCount", "ElectricCount"}) PlayerPrefsData::SetInt(key, kStock);
    });
    PlayLevel(kLevel);
  }

  static int Stock(PropType prop) { return GameMgr::Ins()->insideGameProperties.Count(prop); }

  // A thin wall across the line of sight.
  static Vec3 BuildWall(float distance) {
    const Ref<Object> wall = NewObject("Wall");
    // Turned with the camera, so it meets the line of sight squarely. At 0.05 units thick, a fast
    // object tested just at its position in each frame would skip over it.
    wall->SetLocal(GameMgr::GetRay().At(distance), CameraSetting::Ins()->Owner().Rotation(), {20, 20, 0.05F});
    wall->Add<BoxCollider>();
    return wall->Position();
  }

  Vec3 AimAtWall(float distance) {
    Player::Ins()->Owner().SetPosition(Player::Ins()->Position() + kUp * 200.0F);
    RunFor(0.5F);
    return BuildWall(distance);
  }

  void Hold(Keyboard key) {
    // Leaves the key down; the throw happens when Release is called, so a test can look at the
    // aiming arc in between.
    Send(KeyEvent{key, true});
    RunFor(1);
  }

  void Release(Keyboard key) { Send(KeyEvent{key, false}); }

  void FireRocket() {
    Press(kRocketKey);
    RunFor(0.5F);
    Send(KeyEvent{Keyboard::LeftAlt, true});
  }

  static Ref<ExplosiveBarrelScript> Blast() {
    for (const auto& blast : FindAllInWorld<ExplosiveBarrelScript>()) {
      // Other objects carry the same script, such as barrels in the level, so the name's ending
      // picks out a blast.
      if (blast->Name().ends_with("_Explosive")) return blast;
    }
    return {};
  }

  float SecondsUntilBlast() {
    const double start = Time::Now();
    // Without a blast the expectation fails but the function still returns, with the four seconds
    // it waited.
    EXPECT_TRUE(RunUntil([] { return bool(Blast()); }, 4));
    return float(Time::Now() - start);
  }
};

// Frames of 50 ms and of about 8.4 ms.
INSTANTIATE_TEST_SUITE_P(Fps, PropsTest, testing::Values(20, 119), testing::PrintToStringParamName());

TEST_P(PropsTest, AGrenadeFliesItsArcAndExplodesAtTheTarget) {
  const Vec3 target = AimAtWall(51);
  Hold(kGrenadeKey);
  // A copy, so the points stay as they were while aiming.
  const auto arc = The<Grenade>().Owner().FindInTree<LineRenderer>()->points;
  ASSERT_EQ(arc.size(), 100);
  // The arc's middle lies 5 units above the middle of the straight line from hand to target.
  EXPECT_NEAR(arc[50].y - (arc[0].y + target.y) / 2, 5, 0.1F);
  EXPECT_EQ(Stock(PropType::Grenade), kStock);
  Release(kGrenadeKey);
  // The sum is 1.515 seconds, of which the last 0.3 do not depend on the first factor.
  EXPECT_NEAR(SecondsUntilBlast(), 1.35F * 0.9F + 0.3F, 0.1F);
  EXPECT_LT(Distance(Blast()->Position(), target), 3.5F);
  EXPECT_EQ(Stock(PropType::Grenade), kStock - 1);
}

TEST_P(PropsTest, AGrenadeBouncesBackFromAThinWall) {
  AimAtWall(60);
  Hold(kGrenadeKey);
  Release(kGrenadeKey);
  // Built after the release, when the throw is already aimed at the far wall. The grenade has to
  // notice the obstacle in flight.
  const Vec3 wall = BuildWall(20);
  EXPECT_LT(SecondsUntilBlast(), 1);
  // Measured along the view, so a negative value lies on the player's side: about 2.5 units back
  // from the wall.
  EXPECT_NEAR(glm::dot(Blast()->Position() - wall, GameMgr::GetRay().direction), -2.5F, 0.7F);
}

TEST_P(PropsTest, AHurriedThrowGoesToTheZombieNearTheSight) {
  RunFor(0.5F);
  const Vec3 zombie = ZombieMgr::Ins()->GetNearSight();
  ASSERT_NE(zombie, kZero);
  // The zombie has to be well away from the point under the sight, or a throw straight ahead would
  // pass as well.
  ASSERT_GT(Distance(GameMgr::GetRayPoint(), zombie), 5);
  Press(kElectricKey);
  ASSERT_TRUE(RunUntil([] { return bool(FindInWorld<Electric_Fx>()); }, 2));
  EXPECT_LT(Distance(The<Electric_Fx>().Position(), zombie), 1.5F);
}

TEST_P(PropsTest, AFieldShocksOnceASecondUntilTwoSecondsBeforeItsEndAndWaitsInAPause) {
  const ZombieInfo walker{.ZombiePosition = ZombieMgr::Ins()->zombieList.at(0)->Position(), .ZombieID = "10001"};
  Zombie& zombie = ZombieMgr::Ins()->Spawn(walker, MoveType::LowWalk, StartMotionType::Stand, false);
  ASSERT_TRUE(RunUntil([&] { return zombie.isStartGame; }));
  // Enough health to survive the shocks, so the loss can be counted afterwards.
  const int full = zombie.HP = zombie.MaxHP = 100000;
  const Ref<Object> field = PoolManager::Ins()->Get("Props", "Electric_Fx");
  // Tied to the zombie so that it cannot walk out of the field.
  field->SetParent(zombie.Owner(), Keep::Local);
  field->SetLocalPosition(kZero);
  field->Get<Electric_Fx>()->LaunchElectric(6, 1);
  RunFor(1.5F);
  GameMgr::Ins()->OnPause();
  // The pause is longer than the field's whole life of 6 seconds. Played time is 1.5 + 4 = 5.5
  // seconds at the first check, when it still runs, and 6.2 at the second, when it is over.
  RunFor(8);
  GameMgr::Ins()->OnResume();
  RunFor(4);
  EXPECT_TRUE(field->Get<ParticleSystem>()->IsPlaying());
  RunFor(0.7F);
  EXPECT_FALSE(field->IsActive());
  EXPECT_EQ(full - zombie.HP, 3 * Tables().propAssets.GetCurPropInfo(PropType::Electric).damage);
}

TEST_P(PropsTest, ARocketKeepsItsTargetWhenTheViewTurns) {
  const Vec3 target = AimAtWall(100);
  FireRocket();
  // Turned straight after launch; a rocket that followed the view would miss the wall and its
  // point.
  CameraSetting::Ins()->RotateCamera(Player::Ins()->Position() + kRight * 20.0F, 0);
  // A hundred units in two seconds, so it flies at about 50 a second.
  EXPECT_NEAR(SecondsUntilBlast(), 2, 0.1F);
  EXPECT_NEAR(Distance(Blast()->Position(), target), 1, 0.1F);
  EXPECT_EQ(Stock(PropType::Rocket), kStock - 1);
}

// Nothing may fall in a pause, nor the level be won under the pause panel.
TEST_P(PropsTest, WhatFliesWaitsInAPause) {
  const std::pair<std::function<void()>, float> throws[] = {
      {[this] { FireRocket(); }, 2},
      {[this] { Hold(kGrenadeKey), Release(kGrenadeKey); }, 2.5F * 0.9F + 0.3F},
  };
  for (const auto& [launch, seconds] : throws) {
    PlayLevel(kLevel);
    AimAtWall(100);
    launch();
    const double launched = Time::Now();
    RunFor(0.5F);
    TapOn("PauseBtn");
    // The time already flown before the pause took hold; what is left of the flight has to follow
    // after it.
    const auto flown = float(Time::Now() - launched);
    // Longer than either flight, so anything that kept moving would have exploded by now.
    RunFor(4);
    EXPECT_FALSE(Blast());
    EXPECT_TRUE(FindInWorld<PropBase>());
    TapOn("PausePanel/Continue");
    EXPECT_NEAR(SecondsUntilBlast(), seconds - flown, 0.1F);
  }
}

TEST_P(PropsTest, WhatFliesEndsWithItsLevel) {
  AimAtWall(100);
  Hold(kGrenadeKey);
  Release(kGrenadeKey);
  RunFor(0.2F);
  // The grenade has flown only 0.2 seconds, so both are in the air when the level is quit half a
  // second or so later.
  FireRocket();
  GameMgr::Ins()->QuitGame();
  Frames();
  EXPECT_FALSE(FindInWorld<PropBase>(Search::All));
  EXPECT_FALSE(RunUntil([] { return bool(Blast()); }, 3));
}

TEST_P(PropsTest, AKeyIsCreditedOnceAfterHalfASecondAlsoInAPause) {
  const int before = VarnholtGame::Assets().Key.Get();
  GameMgr::Ins()->OnPause();
  const Ref<Object> key = PoolManager::Ins()->Get("Other", "SM_Icon_Key_03");
  key->Get<Key>()->Init(GameMgr::GetRay().At(30));
  RunFor(0.4F);
  EXPECT_EQ(VarnholtGame::Assets().Key.Get(), before);
  // Brings the total to 1.4 seconds, long enough for a second credit to show if there were one.
  RunFor(1);
  EXPECT_EQ(VarnholtGame::Assets().Key.Get(), before + 1);
  EXPECT_FALSE(key->IsActive());
}

}  // namespace
}  // namespace game
