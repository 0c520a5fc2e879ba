/*
 * Follows zombies and bosses from their entrance through strikes and staggers to their removal.
 * Distances and damage are chosen to fall just on one side of a limit, and the outcome is read
 * from health, the ground covered or a handle that turns false when its object is destroyed. Many
 * steps run the clock on a little further, so the order of hits, pauses and waits is part of each
 * case.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Ui.h"
#include "game/hud/MainUI.h"
#include "game/hud/sights/Foible.h"
#include "game/level/ActorTest.h"
#include "game/level/zombies/Boss.h"

namespace game {
namespace {

using ZombieTest = ActorTest;

TEST_F(ZombieTest, EveryEntranceLeadsToStrikesOnThePlayer) {
  for (const auto entrance :
       {StartMotionType::Stand, StartMotionType::ClimbCar, StartMotionType::ClimbHole, StartMotionType::Down}) {
    // Tries both short and long frames: one entrance runs at 119 a second, the others at 20.
    frameSeconds = entrance == StartMotionType::Down ? 1.0F / 119 : 1.0F / 20;
    Play();
    const Ref<Zombie> zombie = Add("10001", Ahead(8), MoveType::HightRun, entrance);
    const int damage = zombie->zombieCharacter->DamageIn(1);
    // The second strike shows that the attack goes on after the first.
    EXPECT_TRUE(RunUntil([&] { return Run().HP.Get() == Run().MaxHP.Get() - 2 * damage; }, 15)) << NameOf(entrance);
    EXPECT_TRUE(Zombies().existAttackPlayer);
  }
}

TEST_F(ZombieTest, ChoosesTheNearestTargetThatItMayHave) {
  struct Case {
    float civilian, defend;  // metres from the zombie; 0 for none. The player is 10 away.
    bool spared, vehicle;
    ZombieType expected;
  };
  using enum ZombieType;
  Play();
  // With the player 10 away, a civilian at 4 beats a line at 6, but at 12 and 14 both lose to the
  // player. Sparing the player, or having vehicles, takes the player out of the choice, so 12 wins
  // there. With nothing else to go for, the player is the target all the same.
  for (const Case& row :
       {Case{4, 6, false, false, ToNPC}, Case{6, 4, false, false, ToDefend}, Case{12, 14, false, false, ToPlayer},
        Case{12, 14, true, false, ToNPC}, Case{14, 12, false, true, ToDefend}, Case{0, 0, true, false, ToPlayer},
        Case{0, 0, false, true, ToPlayer}}) {
    LevelCfg2& level = GameMgr::Ins()->curLevelCfg;
    // The condition serves as the count: one civilian, or none when the distance is 0.
    level.NPCInfos.NPCInfo.assign(row.civilian > 0, {.NPCPosition = Ahead(10 + row.civilian), .NPCID = "Civilian1"});
    level.DefendPoint.Position = Ahead(10 + row.defend);
    level.DefendPoint.RunAwayCount = row.defend > 0;
    level.Exclude = row.spared;
    level.HasVehicles = row.vehicle;
    // The level is already running, so the manager has to take in the changed row before the next
    // zombie chooses.
    Zombies().InitZombie(level);
    EXPECT_EQ(Add("10001", Ahead(10))->_ZombieType, row.expected) << row.civilian << ", " << row.defend;
  }
}

TEST_F(ZombieTest, AHelmetTakesOneShotAndAHeadKillCountsOnce) {
  Play();
  const Ref<Zombie> zombie = AddStarted("20001", Ahead(7));
  const Ref<Object> cap = zombie->Cap;
  // However great the damage, the first hit only knocks the cap off. The second kills, and the
  // third strikes a corpse, which must add neither a kill nor a headshot.
  Shoot(zombie->ZE, PlayerPart::Head, 9999);
  EXPECT_EQ(zombie->HP, zombie->MaxHP);
  RunFor(0.3F);
  Picture("helmet");
  Shoot(zombie->ZE, PlayerPart::Head, 9999);
  RunFor(0.25F);
  Picture("head_kill");
  Shoot(zombie->ZE, PlayerPart::Head, 9999);
  // The body still lies there 4.45 seconds after the kill and is gone a second later.
  RunFor(4.2F);
  Picture("corpse");
  EXPECT_EQ(Run().HeadshootCount.Get(), 1);
  EXPECT_EQ(Kills(), 1);
  EXPECT_LT(GetPartObj(zombie->ZE, PlayerPart::Head).Position().y, Ahead(0).y + 0.6F);
  EXPECT_NEAR(cap->Position().y, Ahead(0).y, 0.6F);
  RunFor(1);
  EXPECT_FALSE(zombie);
  GameMgr::Ins()->QuitGame();
  Frames();
  // The cap outlasts its owner and goes when the level is left.
  EXPECT_FALSE(cap);
}

TEST_F(ZombieTest, ACorpseLeavesItsOldBarAndArrowsToTheirNextOwner) {
  Play();
  const Ref<Zombie> first = Add("10001", Ahead(20), MoveType::LowWalk);
  first->InitArrows();
  Shoot(first->ZE, PlayerPart::Pelvis, 1);
  const Ref<Object> bar = first->lifebar;
  Kill(first);
  const Ref<Zombie> second = Add("10002", Ahead(20, 1), MoveType::LowWalk);
  second->InitArrows();
  Shoot(second->ZE, PlayerPart::Pelvis, 1);
  // The bar is handed on rather than made anew, so the corpse and the living zombie have both held
  // the same object.
  ASSERT_EQ(second->lifebar, bar);
  // Neither a shot at the corpse nor its removal during the next six seconds may hide or take back
  // what now belongs to the second zombie.
  Shoot(first->ZE, PlayerPart::Pelvis, 1);
  RunFor(6);
  EXPECT_TRUE(bar->IsActive());
  EXPECT_EQ(second->arrowsAIM->Parent(), Ref(MainUI::Ins()->AIM->Owner()));
}

TEST_F(ZombieTest, AnUnseenZombieGetsAnEdgeArrowAndTheLookButton) {
  Play();
  // Behind the player and to the left, hence out of view.
  const Ref<Zombie> zombie = Add("10001", Ahead(-4, -3), MoveType::LowWalk);
  zombie->InitArrows();
  // The button waits for about a second without anyone in sight: not yet at 0.8, there at 1.2.
  RunFor(0.8F);
  EXPECT_FALSE(MainUI::Ins()->lookBtn->IsActive());
  RunFor(0.4F);
  EXPECT_TRUE(MainUI::Ins()->lookBtn->IsActive());
  // The arrow stops 1 percent of the width from the left edge, 10 pixels on a screen 1000 wide.
  EXPECT_NEAR(zombie->arrows->Position().x, 0.01F * float(options.size.x), 1);
  Picture("edge_arrow");
  Add("10002", Ahead(12));
  Frames(2);
  EXPECT_FALSE(MainUI::Ins()->lookBtn->IsActive());
}

TEST_F(ZombieTest, HipDamageStaggersABigZombieAndAPauseStopsTheClock) {
  Play();
  const Ref<Zombie> brute = AddStarted("20004", Ahead(14));
  // Damage to both hips adds up: 300 + 200 = 500 is not yet enough and the zombie walks on, but
  // one point more makes it stagger.
  Shoot(brute->ZE, PlayerPart::LeftHips, 300);
  Shoot(brute->ZE, PlayerPart::RightHips, 200);
  EXPECT_GT(Covered(brute->Owner(), 1), 0.5F);
  Picture("brute");
  Shoot(brute->ZE, PlayerPart::RightHips, 1);
  EXPECT_EQ(brute->foibleUI->foiblePoint->name, "Head");
  GameMgr::Ins()->OnPause();
  // The pause is longer than the stagger itself. The zombie must still stand for 4.5 seconds
  // afterwards, so paused time does not count.
  EXPECT_LT(Covered(brute->Owner(), 6), 0.1F);
  GameMgr::Ins()->OnResume();
  EXPECT_LT(Covered(brute->Owner(), 4.5F), 0.1F);
  EXPECT_GT(Covered(brute->Owner(), 2), 1);
}

TEST_F(ZombieTest, NobodyStrikesFromAPauseOrFromTheGrave) {
  Play();
  const Ref<Zombie> brute = Add("20004", Ahead(3));
  ASSERT_TRUE(RunUntil([] { return !Run().FullHP(); }));
  const int health = Run().HP.Get();
  // Each pause breaks off the strike under way, and 1.2 seconds are too short for a new one to
  // land.
  for (int pauses = 0; pauses < 2; ++pauses) {
    GameMgr::Ins()->OnPause();
    RunFor(4);
    GameMgr::Ins()->OnResume();
    RunFor(1.2F);
  }
  Kill(brute);
  // A strike begun before the death must not land after it either.
  RunFor(4.5F);
  EXPECT_EQ(Run().HP.Get(), health);
}

TEST_F(ZombieTest, TheFieldHoldsThoseThatHaveStartedAndOnlySingesTheOthers) {
  Play();
  const Ref<Zombie> runner = AddStarted("10001", Ahead(14));
  const Ref<Zombie> climber = Add("10002", Ahead(10, 1), MoveType::LowWalk, StartMotionType::ClimbHole);
  for (const auto& zombie : {runner, climber}) zombie->ZE.front()->ExecuteHit_Electric(10);
  // The runner is hurt and held on the spot; the climber is still in its entrance and loses
  // nothing.
  EXPECT_EQ(runner->HP, runner->MaxHP - 10);
  EXPECT_EQ(climber->HP, climber->MaxHP);
  EXPECT_LT(Covered(runner->Owner(), 1.8F), 0.2F);
  Picture("burning");
  // Ends the hold at once, and the runner sets off again.
  runner->DestoryFire();
  EXPECT_GT(Covered(runner->Owner(), 1.5F), 2);
}

TEST_F(ZombieTest, TheBatThrowsBackWhoeverIsNearAndStaggersEveryBrute) {
  Play();
  const Ref<Zombie> brute = AddStarted("20004", Ahead(25));
  const Ref<Zombie> near = Add("20001", Ahead(3));
  const Ref<Zombie> weak = Add("10001", Ahead(3, 1));
  const Ref<Zombie> far = Add("10001", Ahead(5));
  Frames();
  Zombies().Repel(100);
  // Thrown back about 5 metres in 0.4 seconds, far faster than it could walk.
  EXPECT_NEAR(Covered(near->Owner(), 0.4F), 5, 0.5F);
  EXPECT_EQ(far->HP, far->MaxHP);
  // The stagger reaches the brute at 25 metres, although the one at 5 metres is already too far
  // off to be hurt.
  EXPECT_TRUE(brute->isBehit);
  RunFor(2);
  EXPECT_NEAR(Distance(GetPartObj(weak->ZE, PlayerPart::Pelvis).Position(), Ahead(0)), 8, 5);
  // It survived the blow and comes back.
  EXPECT_TRUE(RunUntil([&] { return near->arrive; }, 15));
}

TEST_F(ZombieTest, ZombiesAndBossesLeapFromARaisedDeck) {
  // Index 21 is level 22. Its highest placed zombie marks the deck, and the level is emptied only
  // after that point has been read.
  LevelCfg2& level = Tables().dataAssetsManager2.levelCfgs.at(21);
  const Vec3 deck = std::ranges::max(level.ZombieInfos.zombieInfos, {}, [](const auto& info) {
                      return info.ZombiePosition.y;
                    }).ZombiePosition;
  ASSERT_GT(deck.y, 1);
  level.ZombieInfos = {};
  level.ZombieWaveInfos = {};
  level.PlayerMoveInfos = {};
  level.BossInfos.bossInfos = {{.id = "30002", .position = deck, .birthTime = 1}};
  // Counts more than will be killed, so the zombie's death does not end the level before the boss
  // has come down.
  level.ArmamentInfo.resize(9);
  PlayLevel(22);
  const Ref<Zombie> zombie = Add("10001", deck);
  float longestStep = 0;
  Vec3 last = deck;
  EXPECT_TRUE(RunUntil(
      [&] {
        // The exchange returns the place of the check before, so this is the longest stretch
        // covered between two checks. A leap has to be a movement, not a jump from deck to street.
        longestStep = std::max(longestStep, Distance(std::exchange(last, zombie->Position()), zombie->Position()));
        return zombie->arrive;
      },
      30));
  EXPECT_LT(longestStep, 1);
  Kill(zombie);
  const Ref<Boss> boss = The<Boss>();
  EXPECT_TRUE(RunUntil([&] { return boss->isArrive; }, 60));
  EXPECT_LT(boss->Position().y, 0.5F);
}

TEST_F(ZombieTest, OneThatIsStuckOutOfSightIsSetFree) {
  Play();
  // Eight metres below the street, where it cannot walk to its target by itself.
  const Ref<Zombie> zombie = Add("10001", Ahead(22) - kUp * 8.0F);
  EXPECT_TRUE(RunUntil([&] { return zombie->arrive; }, 25));
}

TEST_F(ZombieTest, ABossEntersStaggersStrikesAndCountsTowardsVictory) {
  // With no armaments counted, the boss alone decides the victory.
  Level().ArmamentInfo.clear();
  Level().BossInfos.bossInfos = {
      {.id = "30001", .position = Ahead(14), .angle = {0, 180, 0}, .birthInWave = 2, .birthTime = 1}};
  Play();
  // Wave 1 is empty, so wave 2 begins at once and the boss is due after 1 second.
  ASSERT_TRUE(RunUntil([] { return !Zombies().bossList.empty(); }, 1.2F));
  const Ref<Boss> boss = The<Boss>();
  RunFor(0.5F);
  // A hit of 100 does not make it stagger; the single point that follows does.
  Shoot(boss->zombieEvents, PlayerPart::LeftHips, 100);
  EXPECT_FALSE(boss->isBehit);
  RunFor(0.5F);
  Picture("boss");
  Shoot(boss->zombieEvents, PlayerPart::LeftHips, 1);
  EXPECT_LT(Covered(boss->Owner(), 4.9F), 0.1F);
  ASSERT_TRUE(RunUntil([] { return !Run().FullHP(); }, 15));
  Picture("boss_strike");
  EXPECT_FALSE(MainUI::Ins()->lookBtn->IsActive());

  const int health = Run().HP.Get();
  GameMgr::Ins()->OnPause();
  // Long enough for another strike, which must not land while the game is paused.
  RunFor(8);
  GameMgr::Ins()->OnResume();
  EXPECT_EQ(Run().HP.Get(), health);

  // The cap falls off but takes nothing from the hit, unlike a zombie's helmet: exactly 1 is left,
  // and the next point of damage wins the level.
  Shoot(boss->zombieEvents, PlayerPart::Head, boss->hp - 1);
  EXPECT_FALSE(boss->cap);
  Shoot(boss->zombieEvents, PlayerPart::Head, 1);
  EXPECT_EQ(GameMgr::Ins()->RunOutcome(), Outcome::Won);
  GameMgr::Ins()->QuitGame();
  Frames();
  EXPECT_FALSE(boss);
}

}  // namespace
}  // namespace game
