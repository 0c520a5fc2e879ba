#pragma once

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"

namespace engine {

// The whole engine on an empty data folder, with a fixed seed and a simulated clock. Change `options`, write files into
// `assets`, then Launch. An engine error that the test has not taken fails it.
class AppTest : public testing::Test {
 protected:
  AppTest();
  void TearDown() override;

  // Ends the run before, if there is one: the save stays, and the wall clock goes on from where it was.
  void Launch();
  void Close();
  // Sets `options` to start with a scene that is written out here.
  void UseScene(std::string_view json);

  // None of these draws.
  void Frames(int count = 1);
  void RunFor(float seconds);
  // False if it did not come true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 10);

  // Each runs the frames in which the game sees it. Places are screen pixels.
  void Send(const InputEvent& event);
  void Tap(Vec2 place, int pointer = kMouse);
  void Drag(Vec2 from, Vec2 to, int frames = 10, int pointer = kMouse);
  void Press(Keyboard key);

  std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }
  // What the game logged as errors, whether or not its log is switched on.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  TempFolder data;
  TempFolder assets;
  AppOptions options;
  float frameSeconds = 1.0F / 50;
  std::vector<std::string> faults;
  std::vector<std::string> errors;
  std::optional<App> app;
};

}  // namespace engine
