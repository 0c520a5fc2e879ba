#pragma once

#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"
#include "playtest/session/Controls.h"

namespace playtest {

struct SessionOptions {
  std::uint64_t seed = 1;
  float framesPerSecond = 60;
  Size size{1280, 720};
  std::string locale = "en";
  Path pictures;       // where Picture saves
  bool draws = false;  // also without pictures
};

// The real game on a data folder of its own, touched only through input events. What cannot be done throws.
class Session {
 public:
  explicit Session(const SessionOptions& options);
  ~Session();

  // Runs `write` on the save, between runs of the game.
  void PrepareSave(const std::function<void()>& write);
  // Ends the run before, if there is one, and starts anew from the start screen.
  void Launch();
  // The same with no scene at all.
  void LaunchEmpty() { Start(""); }

  void Frame() { Frame(1 / settings.framesPerSecond); }
  void Frame(float seconds);
  void Wait(float seconds);
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float mostSeconds);
  // `why` tells, if given, what stood in the way.
  void Await(std::string_view what, const std::function<bool()>& condition, float mostSeconds = 10,
             const std::function<std::string()>& why = nullptr);

  // Until a tap can reach the control; else an error that tells what stands in the way.
  void AwaitControl(std::string_view path, float mostSeconds = 10);

  void Tap(Vec2 place);
  // Waits a little for the control.
  void TapOn(std::string_view path);
  // False if it cannot be tapped now.
  bool TryTap(std::string_view path);
  void Drag(Vec2 from, Vec2 to, float seconds);

  void Picture(const std::string& name);

  const SessionOptions settings;
  AppOptions options;
  std::optional<App> app;
  Dice dice;                        // the player's own, apart from the game's
  std::vector<std::string> faults;  // engine errors and failed lookups
  Drawing drawing = Drawing::Skipped;
  std::int64_t frames = 0;
  std::function<void()> afterFrame;

 private:
  void Start(const std::string& scene);
};

}  // namespace playtest
