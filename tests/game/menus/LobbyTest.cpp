/*
 * Walks through the lobby, the level map, the sign-in calendar and the promotions, mostly by
 * tapping controls and sometimes by calling the singletons directly. Open writes the save,
 * launches the game and lets the lobby settle; Follow does the same for a single tap. The panels
 * share saved preferences, the clock and the GameMgr state, so a test often leaves a screen, or
 * the whole run, and returns to see what was kept. Positions in pixels are used where the map
 * strip itself is tapped, dragged or scrolled.
 */
#include <numeric>

#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/chests/TreasurePanel.h"
#include "game/menus/loadout/GameReadyView.h"
#include "game/menus/lobby/PlayingMethodPanel.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/LevelItem.h"
#include "game/menus/map/LevelPropertiesPanel.h"
#include "game/menus/map/LinkLine.h"
#include "game/menus/map/MenuUI.h"
#include "game/menus/popups/PopupPanel.h"
#include "game/menus/roles/RolePanel.h"
#include "game/menus/signin/SignInPanel.h"
#include "game/store/UserData.h"
#include "game/store/packs/PacksPanel.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using Prefs = PlayerPrefsData;

struct Lobby : GameTest {
  // The write callback is handed over before the launch, so what it changes is already in place
  // when the lobby decides what to show.
  void Open(
      int levels, const std::function<void()>& write = [] {}) {
    PrepareVeteran(levels, write);
    LaunchGame();
    RunFor(0.4F);
  }
  void Follow(std::string_view control) {
    TapOn(control);
    RunFor(0.6F);
  }
  // The shift adds to earlier ones, and the save is not prepared again, so progress and paid days
  // carry over into the new run.
  void RelaunchAfter(int days) {
    WallClock::Shift(std::chrono::days(days));
    LaunchGame();
    RunFor(0.4F);
  }
  static Object& Part(std::string_view path) { return *StartUI::Ins()->Owner().Child(path); }
  static LevelPropertiesPanel& SelectedCard() {
    // Levels count from 1 and the list from 0, so level 6 is the card at index 5. This relies on
    // the cards being found in level order.
    return *FindAllInWorld<LevelPropertiesPanel>().at(MenuUI::Ins()->openLevel - 1);
  }
  static bool SelectedCardIsCentred() {
    return std::abs(SelectedCard().Position().x - MenuUI::Ins()->Position().x) < 0.05F;
  }
};

TEST_F(Lobby, NewPlayerPassesStraightIntoTheFirstLevel) {
  // Launched without PrepareVeteran, so there is no progress at all and the lobby is skipped.
  LaunchGame();
  EXPECT_NE(GameMgr::Ins()->gameState, GameState::Home);
  EXPECT_FALSE(FindInWorld<StartUI>() || FindInWorld<MenuUI>() || FindInWorld<SignInPanel>());

  // No lobby was found in the world just now, so Ins() has to supply one when leaving the level
  // needs it.
  StartUI::Ins()->Map().BackMenuUI(false);
  RunFor(0.4F);
  EXPECT_EQ(FindAllInWorld<LevelPropertiesPanel>().size(), 1U);
  EXPECT_TRUE(SelectedCardIsCentred());
  EXPECT_TRUE(Reachable("MenuUI/Start"));
}

TEST_F(Lobby, RedPointsFollowTheBalances) {
  Open(12, [] {
    Prefs::SetInt("Gold", 0);
    Prefs::SetInt("Key", 0);
  });
  EXPECT_FALSE(Part("Arsenal/Point").IsActive());
  EXPECT_FALSE(Part("Treasure/Point").IsActive());

  // Both balances start at 0, so the points appear because of these updates alone. The chest point
  // shows the number of keys, here 2.
  MainUI::Ins()->userData->UpdateDate(AssetModelType::Gold, 1'000'000);
  MainUI::Ins()->userData->UpdateDate(AssetModelType::Key, 2);
  EXPECT_TRUE(Part("Arsenal/Point").IsActive());
  EXPECT_EQ(Part("Arsenal/Point/Count").Get<Text>()->text, "3");
  EXPECT_EQ(Part("Treasure/Point/Count").Get<Text>()->text, "2");
}

TEST_F(Lobby, ArsenalHintNeitherPilesUpNorAdmitsPromotions) {
  Open(11);
  StartUI::Ins()->hasGuideArsenal = true;
  // Coming back to the lobby twice could add a second hint. Entering the arsenal removes it, and
  // the last check would still find a leftover copy.
  for (int visit = 0; visit < 2; ++visit) {
    Follow("StartUI/Task");
    Follow("MenuUI/Back");
  }
  Picture("lobby_hint");
  // Even with true, which otherwise brings a promotion up again in the same run, nothing may
  // appear beside the hint.
  StartUI::Ins()->ShowPopup(PopupType::ToBox, true);
  EXPECT_FALSE(FindInWorld<PopupPanel>());
  Follow("StartUI/Arsenal");
  EXPECT_FALSE(StartUI::Ins()->Owner().FindChild("GuideArsenal1"));
}

TEST_F(Lobby, StaysOnTheLastChapterAndLevelWhenAllIsDone) {
  Open(40);
  Follow("PopupPanel/Close");
  EXPECT_TRUE(Part("Task/Chapter").Get<Text>()->text.starts_with("Chapter 4"));
  Follow("StartUI/Task");
  // There is no level 41, so the map stays on the last one instead of going one past the levels
  // done.
  EXPECT_EQ(MenuUI::Ins()->openLevel, 40);
  Tap({640, 330});
  // The wheel event carries no position; the tap before it has already put the pointer on the
  // strip.
  Send(WheelEvent{{0, 1}});
  RunFor(0.4F);
  EXPECT_EQ(MenuUI::Ins()->openLevel, 39);
  EXPECT_TRUE(SelectedCardIsCentred());
}

TEST_F(Lobby, FlungStripSnapsToACardWhichThenStarts) {
  Open(5);
  Follow("StartUI/Task");
  Drag({500, 330}, {800, 330}, 20);
  RunFor(0.2F);
  // The strip is still moving, and Start has to wait until it has come to rest on a card.
  EXPECT_FALSE(Reachable("MenuUI/Start"));
  RunFor(3);
  const int level = MenuUI::Ins()->openLevel;
  // Five levels done means starting from card 6, so ending below 5 shows a throw of more than one
  // card.
  EXPECT_LT(level, 5);
  EXPECT_TRUE(SelectedCardIsCentred());

  Follow("MenuUI/Start");
  EXPECT_EQ(GameMgr::Ins()->model.CurLevel, level);
  EXPECT_FALSE(FindInWorld<MenuUI>());
  MenuUI::Ins()->BackMenuUI(false);
  // Starting the level removed the map, so the newly made one has to return to the level that was
  // played.
  EXPECT_EQ(MenuUI::Ins()->openLevel, level);
}

TEST_F(Lobby, MapThatWasLeftInMidFlingCanStillStartALevel) {
  Open(5);
  Follow("StartUI/Task");
  Drag({500, 330}, {800, 330}, 20);
  RunFor(0.2F);
  // Leaves while Start is still held back by the fling, a state that must not survive until the
  // next visit.
  Follow("MenuUI/Back");
  Follow("StartUI/Task");
  EXPECT_TRUE(Reachable("MenuUI/Start") && SelectedCardIsCentred());
}

TEST_F(Lobby, PrivacyButtonOpensThePolicy) {
  Open(1);
  std::string link;
  Application::Get().linkOpened.Connect(nullptr, [&](const std::string& opened) { link = opened; });
  TapOn("StartUI/Privacy");
  EXPECT_TRUE(link.ends_with("Privacy.html")) << link;
}

TEST_F(Lobby, PurchaseOverlayBlocksTheLobbyUntilThereIsAnAnswer) {
  Open(1);
  VarnholtGame& game = VarnholtGame::Instance();
  for (const bool succeeds : {true, false}) {
    game.SendEvent<PurchaseLoadindEvent>();
    RunFor(0.4F);
    EXPECT_FALSE(Reachable("StartUI/Task") || Reachable("PurchaseStatePanel/OK"));
    // Success clears the overlay by itself, while failure stays on screen until OK is tapped.
    succeeds ? game.SendEvent<PurchaseSucceedEvent>() : game.SendEvent<PurchaseFailedEvent>();
    RunFor(0.4F);
    if (!succeeds) Follow("PurchaseStatePanel/OK");
    EXPECT_TRUE(Reachable("StartUI/Task"));
  }
}

TEST_F(Lobby, FifthClearAddsACardAndBringsUpTheCalendar) {
  Open(4);
  Follow("StartUI/Task");
  Follow("MenuUI/Start");
  // Deleted only once the level has started: with the key gone earlier, the calendar would come up
  // over the lobby and be in the way of the taps above.
  Prefs::DeleteKey("FinishSignIn1");
  GameMgr::Ins()->completeLevel = 5;
  MenuUI::Ins()->BackMenuUI(true);
  RunFor(0.4F);
  Follow("SignInPanel/Close");
  EXPECT_EQ(MenuUI::Ins()->openLevel, 6);
  EXPECT_TRUE(SelectedCardIsCentred());
  Picture("map_after_level");
}

TEST_F(Lobby, LoadoutComesBeforeALevelUnlessItsGunIsIssued) {
  Open(6);
  Follow("StartUI/Task");
  EXPECT_FALSE(MenuUI::Ins()->HasGameReady());
  // Moves from card 7, whose level starts without a loadout, to card 6, which has one. The game
  // state stays Home because the loadout comes first.
  Tap({100, 330});
  Follow("MenuUI/Start");
  EXPECT_EQ(MenuUI::Ins()->openLevel, 6);
  EXPECT_TRUE(FindInWorld<GameReadyView>());
  EXPECT_EQ(GameMgr::Ins()->gameState, GameState::Home);
}

TEST_F(Lobby, ChapterStaysClosedWithTooFewStars) {
  Open(10, [] {
    // One star for each of the ten levels is too few for chapter 2, although all of its
    // predecessors are done.
    for (int level = 1; level <= 10; ++level) Prefs::SetInt(fmt::format("Level{}", level), 1);
  });
  Follow("StartUI/Task");
  Picture("map_gate");
  EXPECT_FALSE(Reachable("MenuUI/Start"));
  EXPECT_TRUE(Shows(fmt::format("Collect {} stars to open this chapter", GameMgr::Ins()->GetChapterStar(2))));
  // Going one card back reaches a level of the open chapter, where Start must work again.
  Tap({100, 330});
  RunFor(0.4F);
  EXPECT_TRUE(Reachable("MenuUI/Start"));
}

TEST_F(Lobby, DefendModeCanBeLeftBeforeTheMapWasEverOpened) {
  Open(7);
  Follow("StartUI/Modes");
  Follow("PlayingMethodPanel/Defend");
  EXPECT_EQ(GameMgr::Ins()->LevelMode(), LevelMode::Defend);
  EXPECT_FALSE(FindInWorld<StartUI>() || FindInWorld<PlayingMethodPanel>());

  // Asserted, since the taps below need a level in progress.
  ASSERT_TRUE(RunUntil([] { return GameMgr::Ins()->IsPlaying(); }, 20));
  Follow("PauseBtn");
  Follow("PausePanel/Home");
  // The map is made here for the first time in this run, on the way out of a level, and must still
  // lead back to the lobby.
  Follow("MenuUI/Back");
  EXPECT_TRUE(Reachable("StartUI/Task"));
}

TEST_F(Lobby, CalendarPaysADayOnceAndAMissedOneNever) {
  Open(3, [] { Prefs::DeleteKey("FinishSignIn1"); });
  const int gold = VarnholtGame::Assets().Gold.Get();
  Follow("SignInPanel/Close");
  // Opens the calendar a second time on the same day; closing it again must not add another 500
  // gold.
  Follow("StartUI/SignIn");
  Follow("SignInPanel/Close");
  EXPECT_EQ(VarnholtGame::Assets().Gold.Get(), gold + 500);

  const int grenades = GameMgr::Ins()->insideGameProperties.grenadeCount;
  // Two days on is day 3, so day 2 was missed. The grenade count must stay as it was, while day 3
  // pays its 2 keys.
  RelaunchAfter(2);
  const int keys = VarnholtGame::Assets().Key.Get();
  EXPECT_TRUE(Shows("Missed"));
  Picture("calendar_day3");
  Follow("SignInPanel/Close");
  EXPECT_EQ(GameMgr::Ins()->insideGameProperties.grenadeCount, grenades);
  EXPECT_EQ(VarnholtGame::Assets().Key.Get(), keys + 2);
  EXPECT_TRUE(FindInWorld<PopupKeyCount>());
}

TEST_F(Lobby, EveryDayOfTheCalendarGivesOneThing) {
  const auto belongings = [] {
    std::vector<int> counts;
    for (const char* key : {"Gold", "Diamond", "Key", "GrenadeCount", "RocketCount", "ElectricCount",
                            "BaseballBatCount", "PainkillerCount", "UnlimitedCount"}) {
      counts.push_back(Prefs::GetInt(key));
    }
    return counts;
  };
  Open(3, [] { Prefs::DeleteKey("FinishSignIn1"); });
  for (int day = 1; day <= 14; ++day) {
    const auto before = belongings();
    TapOn("SignInPanel/Close");
    // Compares the counts pair by pair with less and adds up the results, which gives the number
    // of belongings that grew. Going from 0 to 2 keys with all else equal gives 1; a day that paid
    // two kinds would give 2.
    EXPECT_EQ(std::inner_product(before.begin(), before.end(), belongings().begin(), 0, std::plus(), std::less()), 1)
        << day;
    RelaunchAfter(1);
  }
  EXPECT_FALSE(FindInWorld<SignInPanel>() || Reachable("StartUI/SignIn"));
  // After 14 days forward this lands 16 days before the first one. The finished calendar must stay
  // finished.
  RelaunchAfter(-30);
  EXPECT_FALSE(FindInWorld<SignInPanel>() || Reachable("StartUI/SignIn")) << "a clock set back before the first day";
}

TEST_F(Lobby, PromotionIsShownOnceARunAndNotForWhatIsOwned) {
  // The skin is already owned, so its promotion must be turned down even though it has not been
  // shown in this run.
  Open(14, [] { Tables().skinMgr.SaveSkin("1002", "100203"); });
  StartUI& lobby = *StartUI::Ins();
  lobby.ShowPopup(PopupType::ToShootgunSkin, false);
  EXPECT_FALSE(lobby.hasPopup);

  lobby.ShowPopup(PopupType::ToRoleAlice, false);
  RunFor(0.4F);
  Follow("PopupPanel/Close");
  lobby.ShowPopup(PopupType::ToRoleAlice, false);
  EXPECT_FALSE(lobby.hasPopup);
  EXPECT_TRUE(MainUI::Ins()->OtherCanvas->IsActive());

  // Passing true overrides the rule of once a run, so the same promotion can be entered now.
  lobby.ShowPopup(PopupType::ToRoleAlice, true);
  Follow("PopupPanel/Enter");
  EXPECT_TRUE(FindInWorld<RolePanel>() && Shows("Alice"));
}

TEST_F(Lobby, PromotionsLeadToTheirOffersAndToOneChestScreen) {
  Open(14);
  for (const auto& [type, panel] : {std::pair(PopupType::ToWeaponPacks, "WeaponPacksPanel"),
                                    std::pair(PopupType::ToShootgunSkin, "GoldBenelliM4PacksPanel"),
                                    std::pair(PopupType::ToNewPlayerPacks, "NewPlayerPacksPanel")}) {
    StartUI::Ins()->ShowPopup(type, false);
    Follow("PopupPanel/Enter");
    EXPECT_EQ(The<PacksPanel>().Name(), panel);
    // Hides the pack so that it neither covers the next promotion nor is taken for the next panel.
    The<PacksPanel>().SetActive(false);
  }
  // The second request comes with the chest screen already open and has to use it instead of
  // adding another.
  for (int request = 0; request < 2; ++request) {
    StartUI::Ins()->ShowPopup(PopupType::ToBox, true);
    Follow("PopupPanel/Enter");
  }
  EXPECT_EQ(FindAllInWorld<TreasurePanel>().size(), 1U);
  EXPECT_TRUE(Reachable("TreasurePanel"));
}

TEST_F(Lobby, NodesAndLinesDrawAMapOfTheirOwn) {
  Open(2);
  Object& map = StartUI::Ins()->Map().Owner();
  LevelItem& node = *Instantiate("UI/Map/LevelItem", map)->Get<LevelItem>();
  node.Complete(1234, 2, GunType::Rifle);
  // The third digit of 1234 is a 3, and two stars leave the third one off.
  EXPECT_EQ(node.Owner().Child("Digit3")->Get<Image>()->sprite.Name(), "a3");
  EXPECT_EQ(node.Owner().Child("Star3")->Get<Image>()->sprite.Name(), "icon_star_off");
  node.UnCompleted(4, GunType::Rocket);
  EXPECT_FALSE(node.Owner().Child("Levels")->IsActive());

  const auto path = Instantiate(Document::Parse(R"({"LinkLine": {"LevelPoints": ["P", "Q"]}, "children": {
    "P": {"UiRect": {"size": 1}}, "Q": {"UiRect": {"size": 1, "position": [30, 40]}},
    "Line": {"UiRect": {}, "Image": {}}}})",
                                                "path"),
                                "Path", map);
  Frames(2);
  Object& line = *path->Child("Line");
  // The line's end at minus half its width has to lie on Q, so both its length and its angle must
  // be right.
  EXPECT_LT(glm::distance(line.ToWorld({-UiRect::Of(line).Extent().x / 2, 0, 0}), path->Child("Q")->Position()), 0.01F);
}

TEST_F(Lobby, TextsFitOnEveryScreen) {
  for (const auto& [locale, size, levels] :
       {std::tuple("en", Size(1280, 720), 1), std::tuple("ru", Size(1024, 768), 14),
        std::tuple("ja", Size(1600, 720), 27), std::tuple("fr", Size(1280, 720), 22)}) {
    options.locale = locale;
    options.size = size;
    const auto look = [&, suffix = fmt::format("_{}", locale)](const std::string& name) { Picture(name + suffix); };
    // Launches anew each time, after the language and the size have been set.
    Open(levels, [] { Prefs::SetInt("Gold", 5000); });
    look("lobby");
    Follow("StartUI/SignIn");
    look("calendar");
    Follow("SignInPanel/Close");
    Follow("StartUI/Modes");
    look("modes");
    Follow("PlayingMethodPanel/Back");
    Follow("StartUI/Task");
    look("map");
    Follow("MenuUI/Help");
    look("tips");
    // Relies on ToRoleAlice being the last type; one added after it would get no picture.
    for (int type = 0; type <= int(PopupType::ToRoleAlice); ++type) {
      StartUI::Ins()->ShowPopup(PopupType(type), true);
      RunFor(0.4F);
      look(fmt::format("promotion{}", type));
    }
  }
}

}  // namespace
}  // namespace game
