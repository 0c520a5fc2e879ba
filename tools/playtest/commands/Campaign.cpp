/*
 * Plays through the campaign level by level, spending gold between fights, and judges whether it
 * can be finished at a good pace. Each round LevelToPlay picks a level, Fight plays it, the reward
 * is collected or the level given up, and SpendGold shops before a row is printed. The progress
 * lives in the game's own state; only the play counts, replays and ill-paced levels are kept here.
 */
#include <nlohmann/json.hpp>

#include "game/foundation/Config.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/level/GameMgr.h"
#include "playtest/commands/Commands.h"
#include "playtest/player/Fight.h"
#include "playtest/player/Menus.h"

namespace playtest {
namespace {

constexpr int kMostReplays = 10;
constexpr float kShortestLevel = 60, kLongestLevel = 180, kLongestLull = 10;  // seconds

bool IsWellPaced(const FightReport& fight) {
  return fight.seconds >= kShortestLevel && fight.seconds <= kLongestLevel && fight.longestLull <= kLongestLull;
}

// Gives what was bought or upgraded.
std::vector<std::string> SpendGold(Menus& menus) {
  const auto wish = [] { return NextWish(GameMgr::Ins()->completeLevel); };
  std::vector<std::string> bought;
  // The wish is asked for anew after each purchase, and a price equal to the gold is still paid.
  while (wish() && wish()->price <= VarnholtGame::Assets().Gold.Get()) {
    // Noted before buying, since afterwards wish() may name something else.
    bought.push_back(wish()->id);
    menus.Buy(*wish());
  }
  return bought;
}

// The next level, unless its chapter wants more stars: then one that has the most to give and has not been tried again.
int LevelToPlay(const std::map<int, int>& plays) {
  const GameMgr& game = *GameMgr::Ins();
  const IGameAssetModel& progress = VarnholtGame::Assets();
  const int next = game.completeLevel + 1;
  if (progress.GetAllStar() >= game.GetChapterStar(ChapterOf(next))) return next;
  // Pairs compare by plays first and stars second, and the smallest wins: one play with two stars
  // goes before two plays with none. On a tie the lower level stays.
  const auto promise = [&](const auto& entry) { return std::pair(entry.second, progress.GetStar(entry.first)); };
  int best = 0;
  for (const auto& entry : plays) {
    if (progress.GetStar(entry.first) < 3 && (best == 0 || promise(entry) < promise(*plays.find(best))))
      best = entry.first;
  }
  return best;
}

}  // namespace

bool Campaign(Arguments& arguments, Json& report) {
  Session session(arguments.CommonOptions());
  arguments.RejectRest();
  Menus menus(session);
  menus.Launch();
  std::map<int, int> plays;
  std::vector<int> illPaced;
  int replays = 0;
  // The eleventh replay ends the loop, and the test at the end then fails the run.
  while (GameMgr::Ins()->completeLevel < GameMgr::Ins()->GetMaxLevelCfg() && replays <= kMostReplays) {
    const int level = LevelToPlay(plays);
    // A level's first play finds a count of 0. Any later one is a replay, also when the level was
    // lost before.
    if (plays[level]++ > 0) ++replays;
    menus.StartLevel(level);
    const FightReport fight = Fight(session);
    Json row;
    Describe(fight, row);
    // The cast to void gives both branches the same type.
    fight.won ? void(row["stars"] = menus.CollectReward()) : menus.GiveUp();
    row["bought"] = SpendGold(menus);
    fmt::print("{}\n", row.dump());
    // Only victories are judged; a lost fight says little about the level's length.
    if (fight.won && !IsWellPaced(fight)) illPaced.push_back(level);
  }
  report.update({{"completed", GameMgr::Ins()->completeLevel},
                 {"replays", replays},
                 {"ill_paced", illPaced},
                 {"gold", VarnholtGame::Assets().Gold.Get()},
                 {"stars", VarnholtGame::Assets().GetAllStar()}});
  // ReportFaults stands first because it also fills in the report, which `&&` would skip after a
  // false test.
  return ReportFaults(session, report) && replays <= kMostReplays && illPaced.empty();
}

}  // namespace playtest
