/*
 * Drives the game frame by frame, with a frame run after each pointer event it posts. Waiting goes
 * through Frame too, so afterFrame also runs during waits and drags. All of this needs an app, so
 * PrepareSave, Launch or LaunchEmpty comes first.
 */
#include "playtest/session/Session.h"

#include <cstdlib>

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/WallClock.h"
#include "playtest/session/Saves.h"

namespace playtest {
namespace {

Path NewDataFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "varnholt-playtest-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("{}: cannot be made", pattern);
  return pattern;
}

}  // namespace

// The inverted seed gives the player's dice another start than the game's, yet the same one for
// the same seed.
Session::Session(const SessionOptions& chosen) : settings(chosen), dice(~chosen.seed) {
  options.dataFolder = NewDataFolder();
  options.mode = chosen.draws || !chosen.pictures.empty() ? WindowMode::Offscreen : WindowMode::NoDrawing;
  options.size = chosen.size;
  options.seed = chosen.seed;
  options.locale = chosen.locale;
  options.clock = ParseDateTime("2026-05-04T18:00:00");
  options.networkReachable = false;
  options.onLog = [this](LogLevel level, const std::string& line) {
    if (level != LogLevel::Info && !Contains(faults, line)) faults.push_back(line);
  };
}

Session::~Session() {
  // The app goes first, while faults can still take its last log lines and before its folder is
  // deleted.
  app.reset();
  std::error_code leftBehind;
  std::filesystem::remove_all(options.dataFolder, leftBehind);
}

void Session::Start(const std::string& scene) {
  // A later run starts at the clock's present time, read before the old app ends, and not at the
  // fixed starting date.
  if (app) options.clock = WallClock::Now();
  app.reset();
  options.firstScene = scene;
  app.emplace(options);
}

void Session::PrepareSave(const std::function<void()>& write) {
  LaunchEmpty();
  Log::Get().enabled = false;
  BeginSave();
  write();
  Frame();
}

void Session::Launch() { Start("StartScene"); }

void Session::Frame(float seconds) {
  app->Frame(seconds, drawing);
  ++frames;
  if (afterFrame) afterFrame();
}

void Session::Wait(float seconds) {
  for (float waited = 0; waited < seconds; waited += 1 / settings.framesPerSecond) Frame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no frame.
  for (float waited = 0; !condition(); waited += 1 / settings.framesPerSecond) {
    if (waited > mostSeconds) return false;
    Frame();
  }
  return true;
}

void Session::Await(std::string_view what, const std::function<bool()>& condition, float mostSeconds,
                    const std::function<std::string()>& why) {
  if (WaitUntil(condition, mostSeconds)) return;
  Picture("stuck");
  Fail("waited in vain for {}{}", what, why ? ": " + why() : "");
}

void Session::Tap(Vec2 place) { Drag(place, place, 0); }

void Session::AwaitControl(std::string_view path, float mostSeconds) {
  Await(
      path, [&] { return Reachable(path).has_value(); }, mostSeconds, [&] { return Unreachable(path); });
}

void Session::TapOn(std::string_view path) {
  // The condition itself does the tapping, which gives a single tap because WaitUntil stops at the
  // first true.
  Await(
      path, [&] { return TryTap(path); }, 10, [&] { return Unreachable(path); });
}

bool Session::TryTap(std::string_view path) {
  const auto place = Reachable(path);
  if (place) Tap(*place);
  return place.has_value();
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
  const auto send = [this](PointerAction action, Vec2 place) {
    Input::Post(PointerEvent{action, place, kMouse});
    Frame();
  };
  send(PointerAction::Down, from);
  // Half a second at 60 frames a second makes 30 moves, the last one at `to`, and 32 frames with
  // Down and Up. For 0 seconds the loop is skipped, so nothing is divided by zero.
  const int frames = int(std::ceil(seconds * settings.framesPerSecond));
  for (int frame = 1; frame <= frames; ++frame) send(PointerAction::Move, Lerp(from, to, float(frame) / float(frames)));
  send(PointerAction::Up, to);
}

void Session::Picture(const std::string& name) {
  if (!settings.pictures.empty()) app->Screenshot(settings.pictures / (name + ".png"));
}

}  // namespace playtest
