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

void SpendGold(Menus& menus) {
  const auto wish = [] { return NextWish(GameMgr::Ins()->completeLevel); };
  while (wish() && wish()->price <= VarnholtGame::Assets().Gold.Get()) menus.Buy(*wish());
}

// The next level, unless its chapter wants more stars: then one that has the most to give and has not been tried again.
int LevelToPlay(const std::map<int, int>& plays) {
  const GameMgr& game = *GameMgr::Ins();
  const IGameAssetModel& progress = VarnholtGame::Assets();
  const int next = game.completeLevel + 1;
  if (progress.GetAllStar() >= game.GetChapterStar(ChapterOf(next))) return next;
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
  int replays = 0;
  while (GameMgr::Ins()->completeLevel < GameMgr::Ins()->GetMaxLevelCfg() && replays <= kMostReplays) {
    const int level = LevelToPlay(plays);
    if (plays[level]++ > 0) ++replays;
    menus.StartLevel(level);
    const FightReport fight = Fight(session);
    Json row;
    Describe(fight, row);
    fight.won ? void(row["stars"] = menus.CollectReward()) : menus.GiveUp();
    fmt::print("{}\n", row.dump());
    SpendGold(menus);
  }
  report.update({{"completed", GameMgr::Ins()->completeLevel},
                 {"replays", replays},
                 {"stars", VarnholtGame::Assets().GetAllStar()}});
  return ReportFaults(session, report) && replays <= kMostReplays;
}

}  // namespace playtest
