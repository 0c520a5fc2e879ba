#include "game/support/GameTest.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Config.h"
#include "game/foundation/tables/TableFiles.h"
#include "game/level/GameMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "game/menus/popups/PopupPanel.h"

namespace game {
namespace {

constexpr float kLongestIntro = 20;

const char* PictureFolder() { return std::getenv("VARNHOLT_PICTURES"); }

bool HasInOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
  auto next = wanted.begin();
  for (const std::string& name : names) next += next != wanted.end() && name == *next;
  return next == wanted.end();
}

}  // namespace

GameTest::GameTest() {
  if (PictureFolder()) options.mode = WindowMode::Offscreen;
}

void GameTest::TearDown() {
  AppTest::TearDown();
  EXPECT_EQ(TakeErrors(), std::vector<std::string>());
}

void GameTest::PrepareSave(const std::function<void()>& write) {
  options.firstScene.clear();
  Launch();
  AdoptTables(ReadTables());
  PlayerPrefsData::InitPlayerPrefs();
  Tables().InitCatalogues([] { return PlayerPrefsData::GetInt(PlayerPrefsConfig::LEVEL); });
  write();
  Frames();
  Close();
}

void GameTest::PrepareVeteran(int completedLevels, const std::function<void()>& write) {
  PrepareSave([&] {
    PlayerPrefsData::SetInt(PlayerPrefsConfig::LEVEL, completedLevels);
    for (int level = 1; level <= completedLevels; ++level) PlayerPrefsData::SetInt(fmt::format("Level{}", level), 3);
    for (const auto& zombie : Tables().zombieCharacterAssets.zombieCharacters) PlayerPrefsData::SetInt(zombie.ID, 1);
    for (const char* flag :
         {"AgreePrivecy", "FirstGuide", "GuideChangeGun", "UnlockGrenade", "UnlockUnlimited", "GiveSniper",
          "UnlockBaseballBat", "UnlockElectric", "UnlockPainkiller", "ArsenalGuide", "GuideOpenTreasure",
          "PopupNewPlayerPacks", "PopupRole", "PopupWeaponSkin", "FinishSignIn1"}) {
      PlayerPrefsData::SetFlag(flag);
    }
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
  if (!RunUntil([] { return GameMgr::Ins()->gameState != GameState::StartMotion; }, kLongestIntro)) {
    Fail("the intro of level {} does not end", level);
  }
}

std::optional<Vec2> GameTest::Reachable(std::string_view path) {
  std::optional<Vec2> point;
  for (const Tappable& control : Interface::Get().Tappables()) {
    if (HasInOrder(Split(control.area->Owner().FullName(), '/'), Split(path, '/'))) point = control.point;
  }
  return point;
}

void GameTest::TapOn(std::string_view path) {
  if (!RunUntil([&] { return Reachable(path).has_value(); }, 5)) Fail("no control \"{}\" can be tapped", path);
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
