/*
 * Plays a started level frame by frame and sums up how it went. In each turn Fight first clears a
 * card or tutorial found by WayOn, then lets a Marksman post its input, and then runs the frame
 * that takes it in. Conclude reads the result from the game's own models afterwards, and Describe
 * puts it into a JSON report.
 */
#include "playtest/player/Fight.h"

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/Global.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropSlot.h"
#include "game/hud/results/FailPanel.h"
#include "game/hud/results/VictorPanel.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"

namespace playtest {
namespace {

constexpr float kLongestFight = 480;
constexpr float kReadingSeconds = 1;
constexpr float kPictureSeconds = 4;

// Goes by the panel on the screen and not by RunOutcome, so a decided fight still runs on until
// its result shows.
bool IsOver() {
  const Object& hud = MainUI::Ins()->Owner();
  for (const auto& child : hud.Children()) {
    if (child->IsActive() && (child->Find<VictorPanel>() || child->Find<FailPanel>())) return true;
  }
  return false;
}

// The control that ends the card or tutorial which holds the game up, if there is one. There is none while the start
// screen shows, as it does after a restart.
std::optional<Vec2> WayOn() {
  if (!GameMgr::Ins()) return std::nullopt;
  if (GameMgr::Ins()->IsPlaying() && GameMgr::Ins()->RunOutcome() == Outcome::Open) return std::nullopt;
  for (const char* button : {"UnlockPanel/Close", "UnlockZombiePanel/Close"}) {
    if (auto place = Reachable(button)) return place;
  }
  if (MainUI::Ins()->IsGuideFree()) return std::nullopt;
  // A tutorial about a prop waits for a tap on the slot whose guide matches the current one. The
  // result is empty while that slot can't be reached.
  for (const auto& slot : MainUI::Ins()->Owner().FindAllInTree<PropSlot>()) {
    if (slot->guide == MainUI::Ins()->guideType) return Reachable("PropBar/" + slot->Name());
  }
  return std::nullopt;
}

// Health is a whole percentage, multiplied before it is divided: 45 of 120 gives 37. Health below
// zero counts as 0.
void Conclude(FightReport& report) {
  const GameMgr& game = *GameMgr::Ins();
  const IGameModel& run = VarnholtGame::Game();
  report.level = game.model.CurLevel;
  report.gun = game.model.GunType;
  report.won = game.RunOutcome() == Outcome::Won;
  report.failure = Global::GameFailed->Get();
  report.zombies = game.model.MaxZombie;
  report.kills = game.model.KillZombieCount;
  report.headKills = run.HeadshootCount.Get();
  report.blastKills = run.ExplosionDieCount.Get();
  // No health at all is what a fight shows whose player never came, as from a damaged scene.
  report.health = run.MaxHP.Get() > 0 ? std::max(0, run.HP.Get()) * 100 / run.MaxHP.Get() : 0;
  report.seconds = game.gameTime.gameTime;
}

}  // namespace

// Merges into the report, so other keys in it stay. Seconds lose their fraction: 93.8 becomes 93.
void Describe(const FightReport& fight, Json& report) {
  report.update({{"level", fight.level},
                 {"gun", NameOf(fight.gun)},
                 {"won", fight.won},
                 {"failure", NameOf(fight.failure)},
                 {"seconds", int(fight.seconds)},
                 {"zombies", fight.zombies},
                 {"kills", fight.kills},
                 {"head_kills", fight.headKills},
                 {"blast_kills", fight.blastKills},
                 {"health", fight.health},
                 {"longest_lull", int(fight.longestLull)}});
}

bool MoveOn(Session& session) {
  const auto place = WayOn();
  if (place) session.Tap(*place);
  return place.has_value();
}

FightReport Fight(Session& session, const FightOptions& options) {
  Marksman marksman(session.dice, options.skill);
  FightReport report;
  const double start = Time::Now();
  float lull = 0;
  // After 480 seconds the fight ends without a panel, and the report then shows the state reached
  // so far.
  for (int pictures = 0; !IsOver() && Time::Now() < start + kLongestFight;) {
    const auto snap = [&] {
      session.Picture(fmt::format("level{:02}-{:03}", GameMgr::Ins()->model.CurLevel, int(Time::Now() - start)));
    };
    if (WayOn()) {
      // The thumbs are lifted before the wait, or a held trigger would stay down through the pause
      // and the tap.
      marksman.Rest();
      session.Wait(kReadingSeconds);
      if (!options.until) snap();
      // Looks for the control again, as it may have moved or gone during the wait.
      MoveOn(session);
    }
    const bool fighting = GameMgr::Ins()->IsPlaying() && GameMgr::Ins()->RunOutcome() == Outcome::Open;
    fighting && !options.idle ? marksman.Step() : marksman.Rest();
    session.Frame();
    // Asked after the frame, so a fight that isn't over plays at least one frame even if the
    // condition already holds.
    if (options.until && options.until()) break;

    const bool quiet =
        fighting && ZombieMgr::Ins()->allEnemy.empty() && !Player::Ins()->playerMoveControl->CurIsMoving();
    // A lull has to be unbroken: 3 quiet seconds, an enemy, then 5 more give a longest lull of 5,
    // not 8.
    lull = quiet ? lull + Time::Delta() : 0;
    report.longestLull = std::max(report.longestLull, lull);
    // Pictures fall due 1, 5, 9 seconds after the start and so on. After a long wait the overdue
    // ones are taken one a frame.
    if (!options.until && Time::Now() > start + 1 + kPictureSeconds * float(pictures)) snap(), ++pictures;
  }
  // Leaves no thumb down for the caller, who may go on to tap through menus.
  marksman.Rest();
  Conclude(report);
  return report;
}

}  // namespace playtest
