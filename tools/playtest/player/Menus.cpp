#include "playtest/player/Menus.h"

#include "engine/scene/World.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/level/GameMgr.h"
#include "game/menus/map/MenuUI.h"

namespace playtest {
namespace {

constexpr float kSettleSeconds = 0.5F;
constexpr int kMostSteps = 60;

constexpr std::string_view kClosers[] = {"SignInPanel/Close", "PopupPanel/Close",   "UnlockPanel/Close",
                                         "ArsenalPanel/Back", "GameReadyView/Back", "PlayingMethodPanel/Back"};

}  // namespace

void Menus::Launch() {
  session.Launch();
  session.Await("the main scene", [this] {
    session.TryTap("Consent/Agree");
    return World::Get().SceneName() == "MainScene";
  });
  session.Wait(kSettleSeconds);
}

void Menus::Reach(std::string_view control, std::initializer_list<std::string_view> steps) {
  const auto tap = [this](std::string_view path) { return session.TryTap(path); };
  for (int step = 0; step < kMostSteps && !Reachable(control); ++step) {
    if (std::ranges::none_of(kClosers, tap)) std::ranges::any_of(steps, tap);
    session.Wait(kSettleSeconds);
  }
  session.Await(control, [&] { return Reachable(control).has_value(); }, 0);
}

void Menus::GoToLobby() { Reach("StartUI/Task", {"MenuUI/Back"}); }

void Menus::GoToMap() { Reach("MenuUI/Back", {"StartUI/Task"}); }

void Menus::SelectLevel(int level) {
  const Vec2 screen(session.settings.size);
  for (int step = 0; step < kMostSteps && MenuUI::Ins()->openLevel != level; ++step) {
    session.Tap(screen * Vec2(MenuUI::Ins()->openLevel > level ? 0.15F : 0.85F, 0.55F));
    session.Wait(kSettleSeconds);
  }
  if (MenuUI::Ins()->openLevel != level) Fail("level {} cannot be selected", level);
}

void Menus::StartLevel(int level) {
  if (GameMgr::Ins()->gameState != GameState::Home) return;
  GoToMap();
  SelectLevel(level);
  session.TapOn("MenuUI/Start");
  if (GameMgr::Ins()->gameState == GameState::Home) session.TapOn("GameReadyView/Start");
}

void Menus::StartDefendMode() {
  GoToLobby();
  session.TapOn("StartUI/Modes");
  session.TapOn("PlayingMethodPanel/Defend");
}

int Menus::CollectReward() {
  const int level = GameMgr::Ins()->model.CurLevel;
  session.Await("the collect button", [] { return Reachable("VictorPanel/Collect").has_value(); });
  session.Wait(kSettleSeconds);
  session.Picture(fmt::format("level{:02}-victory", level));
  session.TapOn("VictorPanel/Collect");
  session.Wait(kSettleSeconds);
  return VarnholtGame::Assets().GetStar(level);
}

void Menus::GiveUp() { session.TapOn("FailPanel/GiveUp"); }

}  // namespace playtest
