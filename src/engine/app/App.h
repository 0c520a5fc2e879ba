#pragma once

#include <functional>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Window.h"

namespace engine {

// All that a run depends on besides its input and its frame times. The defaults touch no device.
struct AppOptions {
  Path dataFolder;  // the player's own when empty
  std::vector<Path> extraAssets;
  std::string firstScene;  // none when empty
  WindowMode mode = WindowMode::NoDrawing;
  Size size{1280, 720};
  bool fullscreen = false;
  bool development = false;
  std::uint64_t seed = 1;
  std::string locale = "en";
  std::optional<DateTime> clock;  // where a simulated wall clock starts; the system's is used when empty
  std::optional<bool> networkReachable;
  std::function<void(LogLevel, const std::string&)> onLog;  // hears the start and the end of the run as well
};

enum class Drawing { On, Skipped };

// In milliseconds.
struct FrameTimes {
  std::vector<std::pair<std::string_view, double>> steps;  // in the frame's order
  double simulation = 0;
  double drawing = 0;
};

// One run of the engine: owns every service, and calls them in the order of a frame. Runs that follow one another in a
// process share nothing.
class App {
 public:
  // Throws when it cannot start: no display, a data folder in use, a broken first scene.
  explicit App(const AppOptions& options);
  ~App();

  // Simulates, and gathers a frame that the render thread paints while the next one is simulated. It is shown once the
  // next one is gathered. Any frame that does not draw shows the last one.
  void Frame(float seconds, Drawing drawing = Drawing::On);
  // Frames in real time, at the frame-rate target, until the game quits or its window is closed.
  void Run();
  bool IsQuitting() const;

  // Shows the frame that was drawn last, if it has not been shown yet, and waits for it.
  void Present();
  // Draws the world as it is now into a PNG file.
  void Screenshot(const Path& file);
  const FrameTimes& LastFrame() const { return times; }

 private:
  struct Services;

  void Simulate(float seconds);
  void Draw();
  double Step(std::string_view name, const std::function<void()>& step);

  std::unique_ptr<Services> services;
  FrameTimes times;
};

}  // namespace engine
