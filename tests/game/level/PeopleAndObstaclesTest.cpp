/*
 * Sets civilians, allies, barriers, barrels, bloaters and a defend line in the emptied street and
 * checks what zombies, shots and blasts do to them. The fixtures are written into the level before
 * Play, which builds them; the zombies follow by hand. The tests then wait on health, counters or
 * positions, and some play the level again, so a new start has to clear what the last run left.
 */
#include "engine/anim/Animator.h"
#include "game/foundation/state/Global.h"
#include "game/level/ActorTest.h"
#include "game/level/obstacles/Barrier.h"
#include "game/level/obstacles/ExplosiveBarrelScript.h"
#include "game/level/people/NPC.h"

namespace game {
namespace {

using PeopleTest = ActorTest;
using ObstaclesTest = ActorTest;

TEST_F(PeopleTest, ACivilianWalksItsRouteAndWaitsOutAnAttack) {
  Level().NPCInfos.NPCInfo = {
      {.NPCPointInfos = {{.DelayTime = 9, .MovePosition = Ahead(12, 1)}, {.MovePosition = Ahead(8, -1)}},
       .NPCPosition = Ahead(18),
       .NPCID = "Civilian2",
       .IsRun = true,
       .IsPant = true}};
  Play();
  NPC& civilian = The<NPC>();
  const Ref<Zombie> zombie = Add("10001", Ahead(19));
  // Health starts at 10, so anything less means that the first strike has landed.
  ASSERT_TRUE(RunUntil([&] { return civilian.hp < 10; }));
  GameMgr::Ins()->OnPause();
  GameMgr::Ins()->OnResume();
  // Ten seconds outlast the stop's delay of 9, so it is the attack that holds the civilian, and a
  // pause in between must not set it walking.
  EXPECT_LT(Covered(civilian.Owner(), 10), 0.1F);
  EXPECT_TRUE(Run().NpcHurt);
  Kill(zombie);
  // The last point of the route: the walk is taken up again after the attacker's death, not given
  // up.
  EXPECT_TRUE(RunUntil([&] { return Distance(civilian.Position(), Ahead(8, -1)) < 0.4F; }, 20));
}

// Its breather starts between one metre from either end of the walk, which here overlap.
TEST_F(PeopleTest, ACivilianCatchesItsBreathAlsoOnAShortWalk) {
  const Vec3 point = Ahead(11.5F, 1);
  Level().NPCInfos.NPCInfo = {{.NPCPointInfos = {{.DelayTime = 20, .MovePosition = point}},
                               .NPCPosition = Ahead(10, 1),
                               .NPCID = "Civilian1",
                               .IsPant = true}};
  Play();
  NPC& civilian = The<NPC>();
  ASSERT_TRUE(RunUntil([&] { return civilian.Get<Animator>()->IsIn("pant"); }, 30));
  // The walk is 1.5 metres long. One metre from its start leaves 0.5 and one metre from its end
  // leaves 1, hence the bounds, with 0.05 to spare.
  const float left = Distance(civilian.Position(), point);
  EXPECT_GT(left, 0.45F);
  EXPECT_LT(left, 1.05F);
  EXPECT_LT(Covered(civilian.Owner(), 1.5F), 0.05F);
  EXPECT_TRUE(RunUntil([&] { return Distance(civilian.Position(), point) < 0.25F; }, 5));
}

TEST_F(PeopleTest, TheTenthStrikeLosesTheLevelAndAReviveUndoesIt) {
  Level().NPCInfos.NPCInfo = {{.NPCPosition = Ahead(7), .NPCID = "Civilian1"}};
  Play();
  NPC& civilian = The<NPC>();
  Add("10004", Ahead(9, 1));
  ASSERT_TRUE(RunUntil([&] { return civilian.hp == 9; }));
  RunFor(0.9F);
  Picture("civilian");
  // Nine strikes of 1 have landed by now and the level is still open; the tenth loses it.
  ASSERT_TRUE(RunUntil([&] { return civilian.hp == 1; }, 30));
  EXPECT_EQ(GameMgr::Ins()->RunOutcome(), Outcome::Open);
  ASSERT_TRUE(RunUntil([] { return Global::GameFailed->Get() == GameFailedType::NpcDie; }));
  RunFor(1.8F);
  Picture("civilian_dead");
  EXPECT_LT(civilian.Owner().Child("Head")->Position().y, Ahead(0).y + 0.6F);
  // Does by hand what a revive needs, without the panel: the game runs again, the civilian stands
  // up, and the lost run is reopened.
  GameMgr::Ins()->OnResume();
  civilian.Revive();
  GameMgr::Ins()->Reopen();
  // Health was refilled to 10, so 9 shows that the zombie has taken the civilian as a target
  // again.
  ASSERT_TRUE(RunUntil([&] { return civilian.hp == 9; }));
  EXPECT_GT(civilian.Owner().Child("Head")->Position().y, Ahead(0).y + 0.8F);
}

TEST_F(PeopleTest, AnAllyFiresEightShotsBetweenReloads) {
  for (const char* id : {"AllyPistol", "AllyRifle"}) {
    Level().NPCInfos.NPCInfo = {{.NPCPosition = Ahead(6, -1.5F), .NPCID = id, .Exclude = true}};
    Play();
    const Ref<Zombie> zombie = Add("20004", Ahead(35, 1));
    // Eighteen shots of 50 take 900, so this health keeps the target alive throughout.
    zombie->HP = zombie->MaxHP = 5000;
    std::vector<double> times;
    // With eight shots to a load, 18 are enough to hold two reloads wherever the counting begins.
    while (times.size() < 18) {
      const int before = zombie->HP;
      // The exact difference also catches two hits that land as one.
      ASSERT_TRUE(RunUntil([&] { return zombie->HP == before - 50; })) << id;
      times.push_back(Time::Now());
    }
    Frames();
    Picture(id);
    std::vector<std::size_t> reloads;
    for (std::size_t i = 1; i < times.size(); ++i) {
      // A gap of more than two seconds is a reload, and i is the first shot after it. Two
      // neighbouring indices therefore lie one full load apart.
      if (times[i] - times[i - 1] > 2) reloads.push_back(i);
    }
    ASSERT_GE(reloads.size(), 2) << id;
    EXPECT_EQ(reloads[1] - reloads[0], 8) << id;
  }
}

TEST_F(ObstaclesTest, ABarrierHoldsForTenStrikesAlsoThroughShotsAndPauses) {
  Level().BarrierInfos = {{.Position = Ahead(7), .Angle = {0, 180, 0}}};
  Play();
  const Ref<Barrier> barrier = The<Barrier>();
  const Ref<Object> upper = barrier->Owner().Child("Upper");
  const Ref<Zombie> zombie = Add("10005", Ahead(10));
  ASSERT_TRUE(RunUntil([&] { return barrier->wallHP == 8; }));
  Picture("barrier");
  // A light hit between strikes must not stop the zombie from wearing the barrier down.
  Shoot(zombie->ZE, PlayerPart::Pelvis, 1);
  ASSERT_TRUE(RunUntil([&] { return barrier->wallHP == 6; }));
  GameMgr::Ins()->OnPause();
  GameMgr::Ins()->OnResume();
  // The upper half stands at 6 and goes at 5, half of the ten strikes.
  EXPECT_TRUE(upper->IsActive());
  ASSERT_TRUE(RunUntil([&] { return barrier->wallHP == 5; }));
  EXPECT_FALSE(upper->IsActive());
  RunFor(0.2F);
  Picture("barrier_half");
  // The handle turns false once the barrier is destroyed.
  ASSERT_TRUE(RunUntil([&] { return !barrier; }, 15));
  // The zombie is still on the far side, so it has not slipped through while the barrier stood.
  EXPECT_GT(zombie->Position().z, Ahead(7).z);
  EXPECT_TRUE(RunUntil([&] { return zombie->arrive; }));
}

TEST_F(ObstaclesTest, BarrelsGoOffInAChainAndOnceEach) {
  // The second barrel is 7 metres from the first and is set off by it; the third, 21 metres on,
  // must stay whole.
  Level().ExplosionBarrelPosition = {Ahead(14), Ahead(21), Ahead(42)};
  Level().ExplosionBarrelRot.resize(3);
  Play();
  const auto barrels = Zombies().barrelList;
  Add("10001", Ahead(11, 1));
  Add("20004", Ahead(27));
  const Ref<Zombie> beyond = Add("10001", Ahead(31));
  // Several pellets of one shot may hit the same barrel, yet it goes off once.
  for (int pellet = 0; pellet < 8; ++pellet) barrels[0]->Get<ExplosiveBarrelScript>()->LaunchExplosive(0.2F, 0);
  RunFor(0.3F);
  // The first blast has killed the zombie 3 metres from it, but the second barrel has not yet
  // reached the one at 27. That one dies within the next 0.3 seconds, while the one at 31, 10
  // metres from the barrel, lives.
  EXPECT_EQ(Kills(), 1);
  RunFor(0.3F);
  Picture("barrels");
  EXPECT_EQ(Run().ExplosionDieCount.Get(), 2);
  EXPECT_FALSE(beyond->Die);
  EXPECT_TRUE(barrels[2]->IsActive());
  // One heap for each burst barrel, not one for each pellet.
  EXPECT_EQ(
      std::ranges::count_if(World::Get().Top().Children(), [](const auto& root) { return root->name == "Debris"; }), 2);
  RunFor(4);
  Picture("barrels_after");
  // A new start must put all three barrels back, the burst ones included.
  Play();
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_LT(Distance(Zombies().barrelList[i]->Position(), Level().ExplosionBarrelPosition[i]), 0.3F);
}

TEST_F(ObstaclesTest, ABloaterBurstsWhenShotButNotWhenBlownUp) {
  Play();
  const Ref<Zombie> shot = Add("20003", Ahead(14));
  Add("20003", Ahead(20));
  const Ref<Zombie> beyond = Add("10001", Ahead(26));
  Kill(shot);
  RunFor(1);
  // The shot bloater bursts and kills the other, 6 metres behind. That one does not burst in turn,
  // or the zombie another 6 metres on would die too.
  EXPECT_EQ(Kills(), 2);
  EXPECT_FALSE(beyond->Die);
}

TEST_F(ObstaclesTest, TheLastZombieThroughTheLineWinsTheLevelUnlessItIsOneTooMany) {
  Level().ArmamentInfo.resize(2);
  Level().DefendPoint.Position = Ahead(10);
  // Two zombies cross in both rounds. Under a limit of 3 both are spent without a loss, which wins
  // with no kills; under a limit of 2 the second crossing loses the level.
  for (const int limit : {3, 2}) {
    Level().DefendPoint.RunAwayCount = limit;
    Play();
    Add("10001", Ahead(15));
    Add("10002", Ahead(22));
    ASSERT_TRUE(RunUntil([] { return Run().ToDefendZombieCount.Get() == 1; }));
    RunFor(0.3F);
    Picture("defend_line");
    ASSERT_TRUE(RunUntil([] { return Run().ToDefendZombieCount.Get() == 2; }));
    EXPECT_EQ(GameMgr::Ins()->RunOutcome(), limit == 2 ? Outcome::Lost : Outcome::Won);
    EXPECT_EQ(Kills(), 0);
  }
}

}  // namespace
}  // namespace game
