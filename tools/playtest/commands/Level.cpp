/*
 * Plays one level, or the defend mode, on a save that has the levels before it completed, and
 * reports the fight. The save is prepared before the menus launch the game, and the reward is
 * collected only after a win.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "playtest/commands/Commands.h"
#include "playtest/player/Fight.h"
#include "playtest/player/Menus.h"
#include "playtest/player/Shopping.h"
#include "playtest/session/Saves.h"

namespace playtest {
namespace {

constexpr int kDefendAfter = 6;  // the progress of a player who first tries the defend mode
constexpr Skill kExpert{.reaction = 0.2F, .tracking = 0.07F, .tremor = 0.003F};

}  // namespace

bool Level(Arguments& arguments, Json& report) {
  Session session(arguments.CommonOptions());
  const FightOptions style{.skill = arguments.Flag("--expert") ? kExpert : Skill(), .idle = arguments.Flag("--idle")};
  const int gear = arguments.Number("--gear", 0);
  const std::string name = arguments.Positional("the level");
  arguments.RejectRest();
  const bool defend = name == "defend";
  // For "defend" this is 7, so levels 1 to 6 are completed and, without --gear, the outfit is that
  // for level 7.
  const int level = defend ? kDefendAfter + 1 : ToInt(name);

  session.PrepareSave([&] {
    CompleteLevels(level - 1, 2);
    SeeLessonsUpTo(level - 1);
    OutfitFor(gear > 0 ? gear : level);
  });
  Menus menus(session);
  menus.Launch();
  defend ? menus.StartDefendMode() : menus.StartLevel(level);
  const FightReport fight = Fight(session, style);
  Describe(fight, report);
  if (fight.won) report["stars"] = menus.CollectReward();
  // An idle player is expected to lose, so with --idle a win is the miss. The faults are noted
  // first, whatever the fight's outcome.
  return ReportFaults(session, report) && fight.won != style.idle;
}

}  // namespace playtest
