/*
 * Covers how a run is won, lost, paused and revived, and the manager's side duties: the card for a
 * new zombie, chapters, screen positions, culling and fog. The tests act on the manager directly
 * or tap its panels, then read the outcome, the failure flag or the panels found in the world.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/state/Global.h"
#include "game/hud/MainUI.h"
#include "game/hud/cards/UnlockZombiePanel.h"
#include "game/hud/results/FailPanel.h"
#include "game/hud/results/VictorPanel.h"
#include "game/level/ActorTest.h"
#include "game/level/people/NPC.h"
#include "game/level/scenery/Culling.h"
#include "game/level/scenery/WeatherMgr.h"

namespace game {
namespace {

class GameMgrTest : public ActorTest {
 protected:
  static GameMgr& Game() { return *GameMgr::Ins(); }

  // One counted armament replaces the hundred of SetUp, so a single kill is enough to win. The
  // walker starts slowly from 30 metres, which leaves time to act before it arrives.
  Ref<Zombie> PlayAgainstOne() {
    Level().ArmamentInfo.resize(1);
    Play();
    return Add("10001", Ahead(30), MoveType::LowWalk);
  }

  // Searches for up to three seconds, so false means that the panel stayed away for that long.
  template <class Panel>
  bool Opens() {
    return RunUntil([] { return bool(FindInWorld<Panel>()); }, 3);
  }
};

TEST_F(GameMgrTest, ALastKillAfterThePlayersDeathWinsOnlyOnceRevived) {
  const Ref<Zombie> last = PlayAgainstOne();
  // The death has to come before the kill. The kill still counts, but the win it earns is held
  // back until the revive.
  Run().HP.Set(0);
  Kill(last);
  ASSERT_EQ(Kills(), 1);
  EXPECT_EQ(Global::GameFailed->Get(), GameFailedType::PlayerDie);
  EXPECT_FALSE(Opens<VictorPanel>());
  TapOn("FailPanel/Revive");
  EXPECT_TRUE(Opens<VictorPanel>());
}

TEST_F(GameMgrTest, AWonRunIsNeitherLostNorWonAgain) {
  Kill(PlayAgainstOne());
  // Here the order is turned round: the run is already won, so the loss of all health must not
  // kill the player.
  Run().HP.Set(0);
  EXPECT_FALSE(Player::Ins()->isDie);
  ASSERT_TRUE(Opens<VictorPanel>());
  Frames(4);
  const int gold = VarnholtGame::Assets().Gold.Get();
  // Asks for the check of the zombies once more; a second win would show as another panel or more
  // gold.
  Game().UpdateZombie();
  EXPECT_FALSE(Opens<FailPanel>());
  EXPECT_EQ(FindAllInWorld<VictorPanel>().size(), 1U);
  EXPECT_EQ(VarnholtGame::Assets().Gold.Get(), gold);
}

TEST_F(GameMgrTest, TheRevivePanelRaisesADeadCivilian) {
  Level().NPCInfos.NPCInfo = {{.NPCPosition = Ahead(7), .NPCID = "Civilian1"}};
  Play();
  NPC& civilian = The<NPC>();
  Add("10004", Ahead(9, 1));
  Frames(2);
  // Leaves a single strike, so the next blow is the fatal one.
  civilian.hp = 1;
  ASSERT_TRUE(RunUntil([] { return Global::GameFailed->Get() == GameFailedType::NpcDie; }));
  RunFor(2.5F);
  TapOn("FailPanel/Revive");
  // More than the 1 set above, so the revive refills health and does not just undo the last blow.
  EXPECT_GT(civilian.hp, 1);
  EXPECT_EQ(Game().RunOutcome(), Outcome::Open);
  EXPECT_TRUE(Game().IsPlaying());
  EXPECT_TRUE(Reachable("FireBtn"));
}

TEST_F(GameMgrTest, AZombiesCardWaitsForTheEndOfTheIntroAndComesOnce) {
  PlayerPrefsData::DeleteKey("20004");
  Play();
  // Starting the level anew puts the game back into its intro, so both requests below arrive too
  // early to be shown.
  Game().InitLevel(1, LevelMode::Level);
  Game().ShowUnlockZombiePanel("20004");
  Game().ShowUnlockZombiePanel("20004");
  Frames(5);
  EXPECT_EQ(Game().gameState, GameState::StartMotion);
  EXPECT_FALSE(FindInWorld<UnlockZombiePanel>());
  ASSERT_TRUE(RunUntil([] { return bool(FindInWorld<UnlockZombiePanel>()); }, 20));
  RunFor(1);
  EXPECT_EQ(Game().gameState, GameState::Pause);
  TapOn("UnlockZombiePanel/Close");
  Frames(5);
  // A second card from the repeated request would keep the game paused here.
  EXPECT_TRUE(Game().IsPlaying());
}

TEST_F(GameMgrTest, TheClockAndTheSkipKeyWorkOnlyInPlay) {
  PlayerPrefsData::SetInt("Level1", 1);
  Play();
  RunFor(1.5F);
  Game().OnPause();
  Press(Keyboard::B);
  RunFor(1);
  // The clock gives whole seconds: 1.5 played read as 1. Had the paused second counted too, 2.5
  // would read as 2.
  EXPECT_EQ(Game().gameTime.GetGameTime(), 1);
  EXPECT_EQ(Game().RunOutcome(), Outcome::Open);
  Game().OnResume();
  Press(Keyboard::B);
  EXPECT_TRUE(Opens<VictorPanel>());
  EXPECT_EQ(VarnholtGame::Assets().GetStar(1), 3);
}

TEST_F(GameMgrTest, ChaptersTurnAfterEveryTenthLevel) {
  // Level 10 is still the last of chapter 1, but completing it already opens chapter 2; level 11
  // belongs to chapter 2 itself.
  for (const auto& [level, itsChapter, nextChapter] : {std::tuple{9, 1, 1}, {10, 1, 2}, {11, 2, 2}}) {
    Game().model.CurLevel = Game().completeLevel = level;
    EXPECT_EQ(Game().GetCurChapter(), itsChapter) << level;
    EXPECT_EQ(Game().GetMaxChapter(), nextChapter) << level;
  }
  EXPECT_GT(Game().GetChapterStar(2), 0);
  // A chapter that does not exist has no stars, whereas a level past the end of the table throws.
  EXPECT_EQ(Game().GetChapterStar(99), 0);
  EXPECT_ANY_THROW(Game().GetLevelCfg(Game().GetMaxLevelCfg() + 1));
}

// Results are offsets from the canvas's centre, so a viewport x of 0.75 gives 0.25. The rows agree
// with counting half of what lies past the edge, up to one whole width: -0.5 is 1 from the centre,
// 0.5 of it outside, which gives -0.75. Clamping stops at the edge, 0.5.
TEST_F(GameMgrTest, WhatLiesOffScreenIsDrawnInTowardsTheCanvas) {
  Play();
  // A viewport x, and the shares of the canvas's width that it gives, free and clamped.
  const Vec3 cases[] = {{0.75F, 0.25F, 0.25F}, {-0.5F, -0.75F, -0.5F}, {-3, -1, -0.5F}, {2, 1, 0.5F}};
  const float width = MainUI::Ins()->scaleWithScreen.x;
  for (const Vec3& row : cases) {
    const Vec3 point = CameraSetting::Ins()->MainCamera->ViewportToWorld({row.x, 0.5F, 10});
    EXPECT_NEAR(GameMgr::WorldToScreenRectPos(point, nullptr, false).x / width, row.y, 0.01F) << row.x;
    EXPECT_NEAR(GameMgr::WorldToScreenRectPos(point, nullptr, true).x / width, row.z, 0.01F) << row.x;
  }
}

TEST_F(GameMgrTest, SceneryShowsUpToTheCullingDistanceAndWhollyInTheLobby) {
  Object& group = *NewObject("Group");
  // The pair straddles the limit: a house at exactly 100 metres still shows, one half a metre
  // further does not.
  for (const float metres : {100.0F, 100.5F}) {
    Object& house = *NewObject("House");
    house.SetParent(group);
    house.SetPosition({metres, 0, 0});
  }
  Culling& culling = *group.Add<Culling>();
  culling.InitLevel(kZero);
  EXPECT_TRUE(group.ChildAt(0).IsActive());
  EXPECT_FALSE(group.ChildAt(1).IsActive());
  culling.ShowAll();
  EXPECT_TRUE(group.ChildAt(1).IsActive());
}

TEST_F(GameMgrTest, AClearWeatherSwitchesTheFogOffAndKeepsItsDistances) {
  auto& rows = Tables().weatherAssets.WeatherInfo;
  rows[1].HasFog = false;
  const Atmosphere& air = Renderer::Get().atmosphere;
  Game().weatherMgr->InitLevel(1);
  EXPECT_TRUE(air.fog);
  Game().weatherMgr->InitLevel(2);
  EXPECT_FALSE(air.fog);
  // The second weather only flips the switch, so the distance is still the one that the first row
  // set.
  EXPECT_EQ(air.fogEnd, rows[0].FogEnd);
  EXPECT_ANY_THROW(Game().weatherMgr->InitLevel(0));
}

}  // namespace
}  // namespace game
