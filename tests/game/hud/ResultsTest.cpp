/*
 * Follows a level past its end: victory, defeat, revival and the ways from there to the menus, the
 * store and the arsenal, along with pauses and cards shown on the way. Prepare writes a save with
 * a known purse before play starts, and Win or Die then brings the level to its end without a
 * fight. Tests press the buttons a player would and compare gold, diamonds, stars and saved
 * counters with exact amounts. Waits between the steps let panels open and adverts run, so
 * shortening one can make the next tap miss its button.
 */
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/hud/cards/UnlockZombiePanel.h"
#include "game/hud/results/EvaluatePanel.h"
#include "game/hud/results/FailPanel.h"
#include "game/hud/results/OnlyLevelTime.h"
#include "game/hud/results/VictorPanel.h"
#include "game/hud/results/VictoryCamera.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/Zombie.h"
#include "game/menus/arsenal/ArsenalPanel.h"
#include "game/menus/chests/Coins.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "game/menus/showcase/Rot.h"
#include "game/store/StorePanel.h"
#include "game/store/quickbuy/QuickBuyPanel.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// How long an advert is given to run before its reward is expected; tests wait this long or a
// little more.
constexpr float kAdvertSeconds = 7;

int Purse() { return VarnholtGame::Assets().Gold.Get(); }
int Diamonds() { return VarnholtGame::Assets().Diamond.Get(); }

class Results : public GameTest {
 protected:
  void Prepare(
      int completedLevels, int diamonds = 0, const std::function<void()>& more = [] {}) {
    PrepareVeteran(completedLevels, [&] {
      PlayerPrefsData::SetInt("Gold", 0);
      PlayerPrefsData::SetInt("Diamond", diamonds);
      // Runs last, so a test can replace the empty purse set above, for example with 5000 gold.
      more();
    });
  }

  // With 100 gold and 7 diamonds at stake, and stars for staying unhurt and for 5 headshots.
  void Win(int level, int headshots = 5, bool hurt = false, LevelMode mode = LevelMode::Level) {
    PlayLevel(level, mode);
    GameMgr& game = *GameMgr::Ins();
    // The rewards are replaced on the level being played, after PlayLevel, so that the amounts
    // expected by the tests do not depend on the level tables.
    game.curLevelCfg.GoldAward = 100;
    game.curLevelCfg.DiamondAward = 7;
    game.curLevelCfg.StarCondition = {.fullBlood = true, .headshoot = true, .headshootCount = 5};
    VarnholtGame::Game().HeadshootCount.Set(headshots);
    VarnholtGame::Game().PlayerHurt = hurt;
    // Counting all zombies as killed lets CheckVictory find the level cleared with no shot fired.
    game.model.KillZombieCount = game.model.MaxZombie;
    game.CheckVictory(0);
    Frames(4);
  }

  void Die() {
    Player::Ins()->OnDie();
    // Gives the failure panel time to open, as callers tap its buttons straight away.
    RunFor(2.5F);
  }
};

TEST_F(Results, EachMissedConditionCostsItsStarAndItsShareOfTheGold) {
  // Of the 100 gold, being hurt costs 33 and too few headshots cost 34. That leaves 67 or 66 with
  // one condition missed, and 33 with both. Nine headshots pay no more than the five required.
  const struct {
    int level, headshots;
    bool hurt;
    int stars, gold;
  } cases[] = {
      {3, 5, true, 2, 67}, {4, 4, false, 2, 66}, {5, 5, false, 3, 100}, {6, 0, true, 1, 33}, {7, 9, false, 3, 100}};
  Prepare(2);
  LaunchGame();
  for (const auto& each : cases) {
    // The purse is carried from one case to the next, so only the difference belongs to this
    // victory.
    const int before = Purse();
    Win(each.level, each.headshots, each.hurt);
    RunFor(3);
    Picture(fmt::format("victory{}", each.level));
    The<VictorPanel>().Owner().Child("Collect")->Get<Button>()->Click();
    Frames(2);
    EXPECT_EQ(Purse() - before, each.gold) << each.level;
    EXPECT_EQ(VarnholtGame::Assets().GetStar(each.level), each.stars);
    EXPECT_EQ(GameMgr::Ins()->completeLevel, each.level);
  }
}

TEST_F(Results, AnAdvertDoublesGoldTalentBonusAndDiamonds) {
  Prepare(2, 0, [] {
    Tables().roleAssets.UnLockRole("10005");
    Tables().roleAssets.SaveCurUseRole("10005");
  });
  Win(3, 7);
  RunFor(2.5F);
  TapOn("VictorPanel/Double");
  RunFor(kAdvertSeconds + 2);
  Picture("victory_doubled");
  // The bonus shown is 280, which is 140 doubled. With the level's 100 gold doubled to 200 the
  // purse comes to 480, and 7 diamonds become 14.
  EXPECT_TRUE(Shows("+280"));
  TapOn("VictorPanel/Receive");
  Frames(2);
  EXPECT_EQ(Purse(), 480);
  EXPECT_EQ(Diamonds(), 14);
}

TEST_F(Results, TheRewardSurvivesClosingTheGameAndAReplayPaysNoDiamonds) {
  Prepare(10);
  Win(11);
  // The game is started again without collecting, so gold and weapon must have been saved at the
  // victory and not by the button.
  LaunchGame();
  EXPECT_EQ(Purse(), 100);
  EXPECT_EQ(Tables().arsenalAssets.GetHasWeaponID(GunType::Rifle).back(), "1002");
  Win(11);
  // The replay adds another 100 gold, while the diamonds stay at the 7 of the first clear.
  EXPECT_EQ(Purse(), 200);
  EXPECT_EQ(Diamonds(), 7);
}

TEST_F(Results, AHastyDoublePressCollectsOnceAndLeavesTheCameraOn) {
  Prepare(2);
  Win(3);
  Button& collect = *The<VictorPanel>().Owner().Child("Collect")->Get<Button>();
  // Calling the handler directly makes both presses land with no frame between them, before the
  // panel could close. Paying twice would show as 200.
  collect.onClick();
  collect.onClick();
  RunFor(1);
  EXPECT_EQ(Purse(), 100);
  EXPECT_TRUE(CameraSetting::Ins()->MainCamera->IsLive());
}

TEST_F(Results, TheVictorTurnsWhenDragged) {
  Prepare(2);
  Win(3);
  RunFor(1);
  const Object& figure = The<VictoryPlayer>().Owner();
  const float before = figure.LocalEuler().y;
  const Vec2 grip = Reachable(The<Rot>().Name()).value();
  Drag(grip, grip + Vec2(100, 0));
  EXPECT_GT(std::abs(figure.LocalEuler().y - before), 5);
}

TEST_F(Results, DefendModePaysGoldAndSavesNoStars) {
  // Level 1 starts with one saved star. The victory below meets each condition, so a star count
  // still at 1 shows that this mode leaves the record alone.
  Prepare(5, 0, [] { PlayerPrefsData::SetInt("Level1", 1); });
  Win(1, 5, false, LevelMode::Defend);
  RunFor(2.5F);
  TapOn("VictorPanel/Collect");
  Frames(2);
  EXPECT_EQ(Purse(), 100);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(VarnholtGame::Assets().GetStar(1), 1);
  EXPECT_EQ(GameMgr::Ins()->gameState, GameState::Home);
  TapOn("PlayingMethodPanel/Back");
  EXPECT_TRUE(Reachable("StartUI/Task"));
}

TEST_F(Results, TheShotgunAndTheFirstKeysAreGivenOnce) {
  Prepare(10, 0, [] {
    // Without these keys the save looks as if neither guide had been seen, so the first pass can
    // show them.
    for (const char* key : {"ArsenalGuide", "GuideOpenTreasure"}) PlayerPrefsData::DeleteKey(key);
    PlayerPrefsData::SetInt("Key", 0);
  });
  // The second pass clears the same level on the same save. The arsenal guide must stay away, the
  // rifle list must not grow, and the keys must stay at 2 instead of reaching 4.
  for (const bool first : {true, false}) {
    LaunchGame();
    Win(11);
    RunFor(2.5F);
    TapOn("VictorPanel/Collect");
    Frames(2);
    EXPECT_EQ(StartUI::Ins()->hasGuideArsenal, first);
    EXPECT_EQ(Tables().arsenalAssets.GetHasWeaponID(GunType::Rifle), (std::vector<std::string>{"1001", "1002"}));
    EXPECT_EQ(VarnholtGame::Assets().Key.Get(), 2);
  }
}

TEST_F(Results, TheFirstClearOfLevelElevenLeadsToEquippingTheShotgun) {
  Prepare(10, 0, [] { PlayerPrefsData::DeleteKey("ArsenalGuide"); });
  Win(11);
  RunFor(2.5F);
  // Each tap opens what the next one needs, so the order is the path itself: collect, enter the
  // arsenal, equip, go back.
  for (const char* control : {"VictorPanel/Collect", "StartUI/Arsenal", "Equip1", "ArsenalPanel/Back"}) {
    TapOn(control);
    RunFor(0.4F);
  }
  // The new gun 1002 takes the first place and 1001 moves to the second, so neither is lost.
  EXPECT_EQ(Tables().arsenalAssets.GetCurEquipIds(GunType::Rifle), (std::vector<std::string>{"1002", "1001"}));
  EXPECT_TRUE(Reachable("UserData/Gold"));
}

TEST_F(Results, AVisitToTheStoreForARevivesDiamondsLeavesNothingOverTheFight) {
  Prepare(2, 0, [] {
    // Two revives already counted today use up the free one and the advert, so this one asks for
    // diamonds, of which there are none.
    PlayerPrefsData::SetInt("TodayReviveCount", 2);
    PlayerPrefsData::SetInt("Coucher", 100);
  });
  PlayLevel(3);
  Die();
  for (const char* control : {"FailPanel/Revive", "BuyDiamondPanel/More"}) {
    TapOn(control);
    RunFor(0.5F);
  }
  The<StorePanel>().SetPosition(StorePanel::kAtPacks);
  RunFor(0.5F);
  // The way back closes one panel after another: the store, then the diamond offer, then the
  // failure panel, whose revive can now be paid.
  for (const char* control : {"FreeKey", "StorePanel/Back", "BuyDiamondPanel/Few", "FailPanel/Revive"}) {
    TapOn(control);
    RunFor(0.5F);
  }
  EXPECT_TRUE(GameMgr::Ins()->IsPlaying());
  // The purse and store button shown for the visit must not stay over the fight.
  EXPECT_FALSE(Reachable("UserData") || Reachable("StoreBtn"));
}

TEST_F(Results, GivingUpDefendModeLeadsToAMapThatWasNeverOpened) {
  Prepare(2);
  PlayLevel(1, LevelMode::Defend);
  Die();
  TapOn("FailPanel/GiveUp");
  TapOn("MenuUI/Start");
  // Level 3 follows the two completed ones, so the map finds the right level although the game
  // went into defend mode without opening it.
  EXPECT_EQ(GameMgr::Ins()->model.CurLevel, 3);
}

TEST_F(Results, RevivesCostNothingThenAnAdvertThenRisingDiamonds) {
  Prepare(2, 600);
  PlayLevel(3);
  // The values are the diamonds left after each revive. The first is free and the second takes an
  // advert, then the prices are 20, 50, 100, 200 and 200.
  for (int count = 0; const int left : {600, 600, 580, 530, 430, 230, 30}) {
    Die();
    if (count < 3) Picture(fmt::format("failure{}", count));
    TapOn("FailPanel/Revive");
    // Only the second revive may take as long as an advert; the others have to resume play within
    // a tenth of a second.
    ASSERT_TRUE(RunUntil([] { return GameMgr::Ins()->IsPlaying(); }, count == 1 ? kAdvertSeconds : 0.1F)) << count;
    RunFor(0.5F);
    EXPECT_FALSE(Player::Ins()->isDie);
    EXPECT_EQ(Diamonds(), left);
    ++count;
  }
  // The 30 diamonds left do not cover another revive, so a purchase is offered, the player stays
  // dead and nothing is taken.
  Die();
  TapOn("FailPanel/Revive");
  EXPECT_TRUE(FindInWorld<QuickBuyPanel>());
  EXPECT_TRUE(Player::Ins()->isDie);
  EXPECT_EQ(Diamonds(), 30);
}

TEST_F(Results, AnAdvertThatEndsAfterGivingUpRevivesNobody) {
  // One revive already counted makes the next one the advert revive.
  Prepare(2, 0, [] { PlayerPrefsData::SetInt("TodayReviveCount", 1); });
  PlayLevel(3);
  Die();
  TapOn("FailPanel/Revive");
  // Gives up while the advert is still running. Its end must neither bring the level back nor
  // raise the count of revives.
  The<FailPanel>().Owner().Child("GiveUp")->Get<Button>()->Click();
  RunFor(kAdvertSeconds);
  EXPECT_EQ(GameMgr::Ins()->gameState, GameState::Home);
  EXPECT_EQ(PlayerPrefsData::GetInt("TodayReviveCount"), 1);
}

TEST_F(Results, ALostLineOffersNoReviveAndGivingUpPromotesOnlyWhatIsNotOwned) {
  // The offer pops up at home only for a player who does not own the pack, so the popup has to be
  // the opposite of the flag.
  for (const bool owned : {false, true}) {
    Prepare(6, 0, [&] {
      PlayerPrefsData::SetInt("Gold", 5000);
      if (owned) PlayerPrefsData::SetFlag("NewPlayerPacks");
    });
    PlayLevel(3);
    GameMgr::Ins()->Lose(GameFailedType::ZombieRunAway);
    MainUI::Ins()->Failed(MainText("EnterMoreZombie"), 0);
    RunFor(1);
    Picture("failure_line");
    EXPECT_FALSE(Reachable("FailPanel/Revive"));
    EXPECT_TRUE(Reachable("FailPanel/Arsenal"));
    TapOn("FailPanel/GiveUp");
    EXPECT_EQ(StartUI::Ins()->hasPopup, !owned);
  }
}

TEST_F(Results, TheShortcutsOfADefeatLeadToTheChestsAndTheArsenal) {
  Prepare(14, 0, [] { PlayerPrefsData::SetInt("Gold", 5000); });
  PlayLevel(12);
  Die();
  TapOn("FailPanel/Chests");
  RunFor(0.5F);
  Picture("chests_after_defeat");
  EXPECT_TRUE(Shows("5000"));
  TapOn("TreasurePanel/Back");
  // The first shortcut left the level for good, so the second one needs a defeat of its own.
  PlayLevel(12);
  Die();
  TapOn("FailPanel/Arsenal");
  EXPECT_TRUE(FindInWorld<ArsenalPanel>());
  EXPECT_FALSE(FindInWorld<MenuUI>());
}

TEST_F(Results, APauseStopsTheLevelTimeAndCanLeadHome) {
  Prepare(2);
  PlayLevel(3);
  const auto clock = NewObject("Clock")->Add<OnlyLevelTime>();
  clock->InitTime(2);
  // After 1.5 seconds the clock tells 1, as it counts whole seconds. The 2 seconds of pause add
  // nothing; the second after it brings the time to 2.5, past the limit of 2.
  RunFor(1.5F);
  TapOn("PauseBtn");
  RunFor(2);
  Picture("pause");
  EXPECT_EQ(clock->CostTime(), 1);
  TapOn("PausePanel/Continue");
  RunFor(1);
  EXPECT_FALSE(clock->InTimeComplete());
  TapOn("PauseBtn");
  TapOn("PausePanel/Home");
  EXPECT_EQ(GameMgr::Ins()->gameState, GameState::Home);
  EXPECT_TRUE(FindInWorld<MenuUI>());
}

TEST_F(Results, CardsNameWhatTheyGiveAndRunTheirEndOnce) {
  Prepare(1);
  Win(2);
  RunFor(1);
  Picture("card_skin");
  EXPECT_TRUE(Shows(MainText("GetSkin")));
  TapOn("UnlockPanel/Close");
  ASSERT_TRUE(RunUntil([] { return bool(FindInWorld<VictorPanel>()); }, 1));

  // The two cards add 1 and 10, so 11 proves that each end ran exactly once: a repeat would give
  // 12 or 21, a missed one 10 or 1.
  int ends = 0;
  MainUI::Ins()->UnlockWeapon("2001", Tables().arsenalAssets.Row("2001").skinIds.front(), nullptr, [&] { ++ends; });
  RunFor(1);
  EXPECT_TRUE(Shows(MainText("GetWeapon")));
  TapOn("UnlockPanel/Close");
  MainUI::Ins()->UnlockProp(PropType::Rocket, 1, 1, nullptr, [&] { ends += 10; });
  RunFor(1);
  Picture("card_rocket");
  EXPECT_TRUE(Shows(MainText("Endless")));
  TapOn("UnlockPanel/Close");
  EXPECT_EQ(ends, 11);
}

TEST_F(Results, AZombieCardHoldsTheLevelUntilItIsClosed) {
  // Removes the mark for this zombie from the save, so its card counts as new when it is asked for
  // below.
  Prepare(2, 0, [] { PlayerPrefsData::DeleteKey("20004"); });
  PlayLevel(3);
  GameMgr::Ins()->ShowUnlockZombiePanel("20004");
  RunFor(1);
  Picture("card_zombie");
  EXPECT_FALSE(GameMgr::Ins()->IsPlaying());
  TapOn("UnlockZombiePanel/Close");
  EXPECT_TRUE(GameMgr::Ins()->IsPlaying());
  EXPECT_FALSE(FindInWorld<UnlockZombiePanel>());
}

TEST_F(Results, TheChapterCardTellsItsStoryAndTakesNoInput) {
  Prepare(10);
  PlayLevel(11);
  MainUI::Ins()->ShowSectionInfo(2);
  RunFor(1.5F);
  Picture("chapter");
  EXPECT_TRUE(Shows(GetText(LanguageModel::Chapter, "ChapterDes2")));
  // The card lies over the display but lets touches through, so the fire button can still be
  // reached.
  EXPECT_TRUE(Reachable("FireBtn"));
}

TEST_F(Results, AZombiesCoinFliesToTheCornerAndReturnsToItsPool) {
  Prepare(2);
  PlayLevel(3);
  ASSERT_TRUE(RunUntil([] { return bool(FindInWorld<Zombie>()); }));
  const Ref<Object> coin = PoolManager::Ins()->Get("Other", "GameGold");
  coin->Get<GameGold>()->Init(FindInWorld<Zombie>());
  // Looks at the coin just before its flight ends, when it is near the top of the view at about
  // 0.92 of the height. A tenth of a second later it must be inactive.
  RunFor(0.96F);
  EXPECT_NEAR(CameraSetting::Ins()->MainCamera->WorldToViewport(coin->Position()).y, 0.92F, 0.05F);
  RunFor(0.1F);
  EXPECT_FALSE(coin->IsActive());
}

TEST_F(Results, TheRatePromptOpensTheStorePage) {
  Prepare(2);
  LaunchGame();
  std::string link;
  // Connected before the prompt opens, so the link is caught as text. Only its ending is compared,
  // which is the identifier of the application.
  Application::Get().linkOpened.Connect(nullptr, [&](const std::string& opened) { link = opened; });
  Instantiate("UI/EvaluatePanel", MainUI::Ins()->Owner());
  RunFor(0.5F);
  Picture("rate");
  TapOn("EvaluatePanel/Rate");
  EXPECT_TRUE(link.ends_with(Application::Settings().identifier));
  EXPECT_FALSE(FindInWorld<EvaluatePanel>());
}

}  // namespace
}  // namespace game
