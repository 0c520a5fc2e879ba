/*
 * Finds its way through the menus by tapping, waiting for the screen to settle and looking again.
 * It keeps no record of the current screen, but judges by which controls can be reached and by
 * what the game's own objects say. Reach does the work for GoToLobby and GoToMap, and the methods
 * that start levels or open the arsenal build on those two. Loops are bounded, and the check after
 * them turns a lost way into an error.
 */
#include "playtest/player/Menus.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "playtest/player/Fight.h"

namespace playtest {
namespace {

constexpr float kSettleSeconds = 0.5F;
// With half a second a step, a search gives up after about 30 seconds of waiting.
constexpr int kMostSteps = 60;

// Whichever screen it is on.
constexpr std::string_view kClosers[] = {
    "Close", "Skip", "VictorPanel/Receive", "VictorPanel/Collect", "GiveUp", "PausePanel/Home", "Back"};

}  // namespace

void Menus::Launch() {
  session.Launch();
  session.Await("the main scene", [this] {
    // Tapping inside the condition repeats the attempt at each check, so it doesn't matter when
    // the consent screen appears.
    session.TryTap("Consent/Agree");
    return World::Get().SceneName() == "MainScene";
  });
  session.Wait(kSettleSeconds);
}

void Menus::Reach(std::string_view control, std::initializer_list<std::string_view> steps) {
  const auto tap = [this](std::string_view path) { return session.TryTap(path); };
  for (int step = 0; step < kMostSteps && !Reachable(control); ++step) {
    // One tap a turn: the first step that can be tapped, or else the first closer. With no steps
    // given, none_of is true and closers alone are tried.
    if (std::ranges::none_of(steps, tap)) std::ranges::any_of(kClosers, tap);
    session.Wait(kSettleSeconds);
  }
  // Without any waiting time left, this passes if the loop ended at the control and fails if it
  // ran out of steps.
  session.AwaitControl(control, 0);
}

void Menus::GoToLobby() { Reach("StartUI/Task", {}); }

void Menus::GoToMap() { Reach("MenuUI/Back", {"StartUI/Task"}); }

void Menus::SelectLevel(int level) {
  const Vec2 screen(session.settings.size);
  // Worked out anew for each tap, since openLevel changes: on a screen of 1000 by 500 it is (150,
  // 275) towards lower levels and (850, 275) towards higher ones.
  const auto towards = [&] { return screen * Vec2(MenuUI::Ins()->openLevel > level ? 0.15F : 0.85F, 0.55F); };
  for (int step = 0; step < kMostSteps && MenuUI::Ins()->openLevel != level; ++step) {
    session.Tap(towards());
    session.Wait(kSettleSeconds);
  }
  if (MenuUI::Ins()->openLevel != level) Fail("level {} cannot be selected: {}", level, ReachedAt(towards()));
}

void Menus::StartLevel(int level) {
  if (GameMgr::Ins()->gameState != GameState::Home) return;
  GoToMap();
  SelectLevel(level);
  session.TapOn("MenuUI/Start");
  // The tap on Start may begin the level at once. The second tap is for when the game is still at
  // home, with the loadout view in between.
  if (GameMgr::Ins()->gameState == GameState::Home) session.TapOn("GameReadyView/Start");
}

void Menus::StartDefendMode() {
  GoToLobby();
  session.TapOn("StartUI/Modes");
  session.TapOn("PlayingMethodPanel/Defend");
}

int Menus::CollectReward() {
  // Read before the reward is collected, as the current level may change after that.
  const int level = GameMgr::Ins()->model.CurLevel;
  session.AwaitControl("VictorPanel/Collect");
  session.Wait(kSettleSeconds);
  session.Picture(fmt::format("level{:02}-victory", level));
  session.TapOn("VictorPanel/Collect");
  session.Wait(kSettleSeconds);
  return VarnholtGame::Assets().GetStar(level);
}

void Menus::GiveUp() { session.TapOn("FailPanel/GiveUp"); }

void Menus::Escape() {
  for (int step = 0; step < kMostSteps && !Reachable("StartUI/Task"); ++step) {
    const auto tap = [this](std::string_view path) { return session.TryTap(path); };
    // The chain stops at the first tap that succeeds. Pausing comes last, and a later turn can
    // then leave through PausePanel/Home.
    const bool moved = MoveOn(session) || tap("Consent/Agree") || std::ranges::any_of(kClosers, tap) || tap("PauseBtn");
    // The first tutorial shows no pause button until a zombie has been shot at.
    const double later = Time::Now() + kSettleSeconds * 4;
    // Plays on for about two seconds when nothing could be tapped, and then tries again.
    if (!moved && GameMgr::Ins() && GameMgr::Ins()->IsPlaying())
      Fight(session, {.until = [=] { return Time::Now() > later; }});
    session.Wait(kSettleSeconds);
  }
  GoToLobby();
}

void Menus::TapInList(const std::string& list, const std::string& entry) {
  const std::string path = list + "/" + entry;
  for (int turn = 0; turn < kMostSteps && !Reachable(path); ++turn) {
    // The first 20 turns scroll one way and the other 40 go back, enough to pass the starting
    // point and search the far side.
    const float way = turn < kMostSteps / 3 ? 1 : -1;
    // The pointer is put over the list before the wheel turns, so that the scrolling is meant for
    // it.
    Input::Post(PointerEvent{PointerAction::Move, Reachable(list).value_or(Vec2())});
    Input::Post(WheelEvent{{0, way}});
    session.Wait(kSettleSeconds);
  }
  session.TapOn(path);
  session.Wait(kSettleSeconds);
}

void Menus::OpenArsenalAt(const std::string& id) {
  if (!Reachable("ArsenalPanel/Back")) {
    GoToLobby();
    session.TapOn("StartUI/Arsenal");
    session.Wait(kSettleSeconds);
  }
  if (StartUI::Ins()->hasGuideArsenal) session.TapOn("Weapon/Equip2");
  const std::string kind = NameOf(Tables().arsenalAssets.Row(id).Kind());
  session.TapOn("ArsenalPanel/" + kind + "Tab");
  session.Wait(kSettleSeconds);
  // List names are plurals: Rifle has the tab RifleTab and the list Rifles, while Goods keeps its
  // name.
  TapInList(kind.ends_with('s') ? kind : kind + "s", id);
}

void Menus::Buy(const Purchase& purchase) {
  const int gold = VarnholtGame::Assets().Gold.Get();
  OpenArsenalAt(purchase.id);
  session.TapOn(purchase.isNew ? "Offer/Unlock" : "LevelUp");
  session.Wait(2 * kSettleSeconds);
  // A new weapon brings up a panel that has to be closed before the equip button can be tapped.
  if (purchase.isNew) {
    session.TapOn("UnlockPanel/Close");
    session.TapOn("Weapon/Equip1");
  }
  // The gold must fall by exactly the price: 500 with a price of 120 has to leave 380.
  if (VarnholtGame::Assets().Gold.Get() != gold - purchase.price) Fail("{} was not sold at its price", purchase.id);
}

}  // namespace playtest
