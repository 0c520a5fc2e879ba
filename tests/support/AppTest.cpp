/*
 * Runs the engine frame by frame under a test's control, with input posted between frames and log
 * lines sorted into faults and errors. Launch and Close carry the wall clock from one run to the
 * next through `options`, while the data folder keeps the save.
 */
#include "support/AppTest.h"

#include "engine/platform/WallClock.h"

namespace engine {

AppTest::AppTest() {
  options.dataFolder = data.path;
  options.extraAssets = {assets.path};
  options.clock = ParseDateTime("2025-03-10T12:00:00");
  options.networkReachable = false;
  options.onLog = [this](LogLevel level, const std::string& line) {
    if (level != LogLevel::Info) (level == LogLevel::Fault ? faults : errors).push_back(line);
  };
}

void AppTest::TearDown() {
  Close();
  EXPECT_EQ(faults, std::vector<std::string>());
}

void AppTest::Launch() {
  // Closing first stores the clock in `options`, from which the next app is then built.
  Close();
  app.emplace(options);
}

void AppTest::Close() {
  if (app) options.clock = WallClock::Now();
  app.reset();
}

void AppTest::UseScene(std::string_view json) {
  assets.Write("Scenes/Test.json", json);
  options.firstScene = "Test";
}

void AppTest::Frames(int count) {
  while (count-- > 0) app.value().Frame(frameSeconds, Drawing::Skipped);
}

// Rounded to whole frames: 0.5 seconds at 1/50 make 25.
void AppTest::RunFor(float seconds) { Frames(int(std::lround(seconds / frameSeconds))); }

bool AppTest::RunUntil(const std::function<bool()>& condition, float mostSeconds) {
  // The condition is checked before the first frame and again after the last, so 2 seconds allow
  // 100 frames and 101 checks.
  for (auto left = std::lround(mostSeconds / frameSeconds); !condition(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

void AppTest::Send(const InputEvent& event) {
  Input::Post(event);
  Frames();
}

void AppTest::Tap(Vec2 place, int pointer) { Drag(place, place, 0, pointer); }

void AppTest::Drag(Vec2 from, Vec2 to, int frames, int pointer) {
  Send(PointerEvent{PointerAction::Down, from, pointer});
  // With zero frames, as in Tap, this loop is skipped and nothing is divided by zero. Down and up
  // still arrive in separate frames.
  for (int frame = 1; frame <= frames; ++frame) {
    Send(PointerEvent{PointerAction::Move, Lerp(from, to, float(frame) / float(frames)), pointer});
  }
  Send(PointerEvent{PointerAction::Up, to, pointer});
}

void AppTest::Press(Keyboard key) {
  Send(KeyEvent{key, true});
  Send(KeyEvent{key, false});
}

}  // namespace engine
