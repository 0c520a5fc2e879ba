/*
 * Prepares a save in one run of the engine and plays it in another. PrepareSave launches without a
 * scene, lets a callback write the save and closes; LaunchGame then opens the main scene on the
 * same data folder, and PlayLevel goes on from there into a level. Taps wait for a control that
 * playtest::Reachable can find.
 */
#include "game/support/GameTest.h"

#include "engine/core/Log.h"
#include "engine/ui/Ui.h"
#include "game/level/GameMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "game/menus/popups/PopupPanel.h"
#include "playtest/session/Saves.h"

namespace game {
namespace {

constexpr float kLongestIntro = 20;

const char* PictureFolder() { return std::getenv("VARNHOLT_PICTURES"); }

}  // namespace

GameTest::GameTest() {
  if (PictureFolder()) options.mode = WindowMode::Offscreen;
}

void GameTest::TearDown() {
  // The base class closes the app first, so errors logged while it shuts down are counted below.
  AppTest::TearDown();
  EXPECT_EQ(TakeErrors(), std::vector<std::string>());
}

void GameTest::PrepareSave(const std::function<void()>& write) {
  options.firstScene.clear();
  Launch();
  playtest::BeginSave();
  write();
  Frames();
  Close();
}

void GameTest::PrepareVeteran(int completedLevels, const std::function<void()>& write) {
  PrepareSave([&] {
    playtest::CompleteLevels(completedLevels, 3);
    playtest::SeeEverything();
    PlayerPrefsData::SetFlag("FinishSignIn1");
    // The caller's writes come last, so they can replace what the veteran save has set.
    write();
  });
}

void GameTest::LaunchGame() {
  options.firstScene = "MainScene";
  Launch();
  Log::Get().enabled = false;
  Frames(2);
}

void GameTest::PlayLevel(int level, LevelMode mode) {
  if (!app) LaunchGame();
  if (const auto popup = FindInWorld<PopupPanel>()) popup->HideEvent();
  if (const auto map = MenuUI::Ins()) map->SetActive(false);
  StartUI::Ins()->SetActive(false);
  GameMgr::Ins()->InitLevel(level, mode);
  // InitLevel leaves the game in its intro, so frames are run until the state is no longer
  // StartMotion.
  if (!RunUntil([] { return GameMgr::Ins()->gameState != GameState::StartMotion; }, kLongestIntro)) {
    Fail("the intro of level {} does not end", level);
  }
}

std::optional<Vec2> GameTest::Reachable(std::string_view path) { return playtest::Reachable(path); }

void GameTest::TapOn(std::string_view path) {
  if (!RunUntil([&] { return Reachable(path).has_value(); }, 5)) Fail("no control \"{}\" can be tapped", path);
  // Fail throws, and RunUntil runs no frame once its condition holds, so this second lookup finds
  // the control too.
  Tap(*Reachable(path));
}

bool GameTest::Shows(std::string_view text) {
  return std::ranges::any_of(FindAllInWorld<Text>(), [&](const auto& label) { return label->text == text; });
}

void GameTest::Picture(const std::string& name) {
  EXPECT_EQ(Interface::Get().TextFaults(), std::vector<std::string>()) << name;
  if (PictureFolder()) app->Screenshot(Path(PictureFolder()) / (name + ".png"));
}

}  // namespace game
