#include <fstream>
#include <map>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/TableFiles.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"
#include "playtest/commands/Commands.h"
#include "playtest/player/Fight.h"
#include "playtest/player/Menus.h"
#include "playtest/session/Saves.h"

namespace playtest {
namespace {

constexpr int kBusyLevel = 12;  // the market square
constexpr int kZombies = 30;
constexpr int kArrivingInTheIntro = 18;
constexpr float kMeasuredSeconds = 15;
constexpr int kLevelsInARow = 100;
// Twice the last-level cache of the machines we measure on: what drawing a frame streams through it is more than that.
constexpr std::size_t kEvictedBytes = std::size_t(64) << 20;

double Rounded(double value) { return std::round(value * 100) / 100; }

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return Rounded(values.at(std::size_t(share * double(values.size() - 1))));
}

double SecondsSinceLaunch() {
  constexpr int kStartField = 19;  // of those after the program's name
  std::string line;
  std::getline(std::ifstream("/proc/self/stat"), line);
  const double start = std::stod(Split(line.substr(line.rfind(") ") + 2), ' ').at(kStartField));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - start / double(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes() {
  double size = 0, pages = 0;
  std::ifstream("/proc/self/statm") >> size >> pages;
  return Rounded(pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Rounded(double(usage.ru_maxrss) / 1024);
}

// The busy level in the rain, with so many zombies and a new one each second. They are tough, and harmless.
void WriteHorde(const Path& folder, int zombies) {
  Json levels = Json::parse(ReadAsset("DataAssets/Level.json"));
  Json& level = levels["levelCfgs"][kBusyLevel - 1];
  Json& points = level["ZombieWaveInfos"]["zombieWaveInfos"];
  const int each = (zombies - kArrivingInTheIntro) / int(points.size()) + 1;
  for (Json& point : points)
    point.update({{"wave", 1}, {"MoveWeight", {0, 1, 0, 0}}, {"spawnInfo", {{{"zombieCount", each}}}}});
  points[0]["spawnInfo"].push_back({{"zombieCount", 999}, {"intervalTime", 1}});
  level["Weather"] = 1;
  for (const char* key :
       {"ExplosionBarrelPosition", "ExplosionBarrelRot", "PlayerMoveInfos", "NPCInfos", "DefendPoint"})
    level.erase(key);
  WriteFile(folder / "DataAssets/Level.json", levels.dump());

  Json breeds = Json::parse(ReadAsset("DataAssets/ZombieCharacters.json"));
  for (Json& breed : breeds["zombieCharacters"]) breed.update({{"HPs", {700}}, {"Damages", {0}}});
  WriteFile(folder / "DataAssets/ZombieCharacters.json", breeds.dump());
}

void WriteVeteran(Session& session, int quality) {
  session.PrepareSave([=] {
    CompleteLevels(int(Tables().dataAssetsManager2.levelCfgs.size()), 3);
    SeeEverything();
    PlayerPrefsData::SetInt("Quatily", quality);
    PlayerPrefsData::SetInt("GrenadeCount", 99);
  });
}

// Leaves the simulation's data where a drawn frame leaves it: in memory, not in any cache. Without this, a frame that
// is not drawn finds it all where the last one left it, and takes a third of the time that the same frame takes in
// play.
void EvictCaches() {
  static std::vector<unsigned char> bytes(kEvictedBytes);
  constexpr std::size_t kLine = 64;
  for (std::size_t i = 0; i < bytes.size(); i += kLine) ++bytes[i];
}

struct Samples {
  // The longest of the frames in which something that began at that one first shows.
  double WorstAfter(std::optional<std::size_t> first) const {
    constexpr std::size_t kFrames = 5;
    if (!first) Fail("the fight had no shot or no kill");
    return Percentile({frame.begin() + long(*first), frame.begin() + long(std::min(*first + kFrames, frame.size()))},
                      1);
  }

  // The median of each of the frame's steps, in milliseconds.
  Json Steps() const {
    Json medians = Json::object();
    for (const auto& [name, times] : steps) medians[name] = Percentile(times, 0.5);
    return medians;
  }

  std::vector<double> simulation, frame, triangles, calls, alive;
  std::map<std::string, std::vector<double>> steps;
  std::optional<std::size_t> firstShot, firstKill;
};

// A frame that is not drawn may be `cold`: each starts with the caches emptied, as drawing leaves them.
Samples FightHorde(Session& session, int zombies, int quality, Drawing drawing, bool cold = false) {
  const Path folder = session.options.dataFolder / "horde";
  session.options.extraAssets.clear();
  WriteVeteran(session, quality);
  WriteHorde(folder, zombies);
  session.options.extraAssets = {folder};
  Menus menus(session);
  menus.Launch();
  menus.StartLevel(kBusyLevel);
  session.drawing = drawing;
  session.Await("the fight", [] { return GameMgr::Ins()->IsPlaying(); });

  Samples samples;
  session.afterFrame = [&] {
    const Model& model = GameMgr::Ins()->model;
    if (!samples.firstShot && model.bulletCount < model.MaxBulletCount) samples.firstShot = samples.frame.size();
    if (!samples.firstKill && model.KillZombieCount > 0) samples.firstKill = samples.frame.size();
    const FrameTimes& times = session.app->LastFrame();
    samples.simulation.push_back(times.simulation);
    for (const auto& [name, milliseconds] : times.steps) samples.steps[std::string(name)].push_back(milliseconds);
    samples.frame.push_back(times.simulation + times.drawing);
    samples.triangles.push_back(Renderer::Get().Stats().triangles);
    samples.calls.push_back(Renderer::Get().Stats().drawCalls);
    samples.alive.push_back(double(ZombieMgr::Ins()->allEnemy.size()));
    if (cold) EvictCaches();
  };
  Fight(session, {.until = [] { return GameMgr::Ins()->gameTime.gameTime > kMeasuredSeconds; }});
  session.Picture(fmt::format("horde-{}-{}", zombies, quality));
  session.afterFrame = nullptr;
  session.drawing = Drawing::Skipped;
  session.options.extraAssets.clear();
  return samples;
}

// From the tap on the start button to the end of the level's first picture.
double StartAndLeave(Session& session, Menus& menus, int level) {
  double milliseconds = 0;
  session.afterFrame = [&] {
    if (milliseconds > 0 || GameMgr::Ins()->gameState == GameState::Home) return;
    milliseconds = session.app->LastFrame().simulation;
    session.app->Frame(1 / session.settings.framesPerSecond);
    const auto drawn = std::chrono::steady_clock::now();
    session.app->Present();
    milliseconds += session.app->LastFrame().drawing +
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawn).count();
  };
  menus.StartLevel(level);
  session.afterFrame = nullptr;
  const auto pause = [&] {
    if (Reachable("PausePanel/Home")) return true;
    if (!MoveOn(session) && GameMgr::Ins()->IsPlaying()) session.TryTap("PauseBtn");
    return false;
  };
  session.Await("the pause panel", pause, 30);
  menus.GoToMap();
  return milliseconds;
}

void PlayManyLevels(Session& session, Json& report) {
  WriteVeteran(session, 0);
  Menus menus(session);
  menus.Launch();
  const int last = GameMgr::Ins()->GetMaxLevelCfg();
  std::vector<double> starts;
  std::pair<double, int> slowest;  // and its level
  for (int played = 0; played < kLevelsInARow; ++played) {
    // To and fro along the map. By the end of the first pass everything has been loaded once.
    const int level = played / last % 2 == 0 ? last - played % last : 1 + played % last;
    starts.push_back(StartAndLeave(session, menus, level));
    slowest = std::max(slowest, {starts.back(), level});
    if (played == last) report["rss_mb_after_each_level_once"] = ResidentMegabytes();
  }
  report.update({{"rss_mb_after_100_levels", ResidentMegabytes()},
                 {"level_start_ms", Percentile(starts, 1)},
                 {"level_start_slowest_level", slowest.second},
                 {"level_start_median_ms", Percentile(starts, 0.5)}});
}

// Only the simulation of one fight, without drawing: quick, and the run to profile.
bool BenchSimulation(Session& session, int zombies, bool cold, Json& report) {
  const Samples fight = FightHorde(session, zombies, 0, Drawing::Skipped, cold);
  report.update({{"zombies", Percentile(fight.alive, 0.5)},
                 {"most_zombies", Percentile(fight.alive, 1)},
                 {"sim_ms", Percentile(fight.simulation, 0.5)},
                 {"sim_steps_ms", fight.Steps()}});
  return ReportFaults(session, report);
}

}  // namespace

bool Bench(Arguments& arguments, Json& report) {
  SessionOptions options = arguments.CommonOptions();
  const int zombies = arguments.Number("--zombies", 0);
  const bool cold = arguments.Flag("--cold");
  const bool startsOnly = arguments.Flag("--starts");
  arguments.RejectRest();
  if (cold && zombies == 0) Fail("--cold goes with --zombies");
  if (zombies > 0) {
    Session session(options);
    return BenchSimulation(session, zombies, cold, report);
  }
  options.draws = true;
  Session session(options);
  if (startsOnly) {
    session.Launch();
    PlayManyLevels(session, report);
    return ReportFaults(session, report);
  }
  session.Launch();
  session.app->Frame(0);
  session.app->Present();
  report["first_frame_s"] = Rounded(SecondsSinceLaunch());
  const auto before = std::chrono::steady_clock::now();
  ReadTables();
  report["tables_ms"] =
      Rounded(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());

  const Samples low = FightHorde(session, kZombies, 0, Drawing::On);
  report.update({{"zombies", Percentile(low.alive, 0.5)},
                 {"sim_ms", Percentile(low.simulation, 0.5)},
                 {"frame_ms_low", Percentile(low.frame, 0.5)},
                 {"frame_p99_ms_low", Percentile(low.frame, 0.99)},
                 {"frame_worst_ms_low", Percentile(low.frame, 1)},
                 {"frame_ms_first_shot", low.WorstAfter(low.firstShot)},
                 {"frame_ms_first_kill", low.WorstAfter(low.firstKill)},
                 {"triangles", Percentile(low.triangles, 0.5)},
                 {"draw_calls", Percentile(low.calls, 0.5)},
                 {"sim_steps_ms", low.Steps()}});
  report["frame_ms_high"] = Percentile(FightHorde(session, kZombies, 1, Drawing::On).frame, 0.5);
  PlayManyLevels(session, report);
  // Before the cold fights, whose emptying of the caches takes memory that the game itself never would.
  report["peak_rss_mb"] = PeakMegabytes();
  for (const int zombies : {30, 60, 120}) {
    report["sim_ms_by_zombies"][std::to_string(zombies)] =
        Percentile(FightHorde(session, zombies, 0, Drawing::Skipped, true).simulation, 0.5);
  }
  return ReportFaults(session, report);
}

}  // namespace playtest
