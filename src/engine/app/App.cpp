#include "engine/app/App.h"

#include "engine/anim/AnimationController.h"
#include "engine/anim/Animations.h"
#include "engine/app/LocalAdverts.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/ModelTemplate.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/framework/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Process.h"
#include "engine/platform/Vibrator.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

constexpr int kMinimisedFrameRate = 20;

struct ObservedLog : Log {
  explicit ObservedLog(const AppOptions& options) {
    if (options.onLog) written.Connect(nullptr, options.onLog);
  }
};

// What components write while they are destroyed is saved too.
struct ClosingPreferences : Preferences {
  using Preferences::Preferences;
  ~ClosingPreferences() { Commit(); }
};

}  // namespace

// Each may use those above it, also while it is destroyed.
struct App::Services {
  explicit Services(AppOptions given) : options(std::move(given)) {}

  const AppOptions options;
  const bool real = options.mode == WindowMode::Visible;

  ObservedLog log{options};
  AssetFolders assetFolders{options.extraAssets};
  Application application{{options.locale, options.development, real, options.networkReachable}};
  DataFolder dataFolder{options.dataFolder.empty() ? DataFolder::Default(Application::Settings().dataFolder)
                                                   : options.dataFolder};
  Input input;
  Window window{{options.mode, options.size, options.fullscreen, Application::Settings().title}};
  Renderer renderer;
  WallClock wallClock{options.clock};
  ClosingPreferences preferences{DataFolder::Location()};
  Vibrator vibrator{real};
  LocalAnalytics analytics;
  Scheduler scheduler;
  Physics physics;
  Navigation navigation;
  Animations animations;
  Audio audio{real ? Mixer::OpenSoundCard() : nullptr};
  Interface interface;
  LocalAdverts adverts;
  World world;
};

App::App(const AppOptions& options) {
  PrepareProcess();
  Random() = Dice(options.seed);
  services = std::make_unique<Services>(options);
  services->world.templates.readModel = ReadModelTemplate;
  services->world.templates.preloaded = [](const Document& resolved) { LoadControllersOf(resolved.Root()); };
  // Warming up draws into the default frame buffer, which may still hold a frame to show.
  services->world.sceneLoading.Connect(nullptr, [this] {
    Present();
    Renderer::Get().WarmUp();
  });
  services->world.sceneLoaded.Connect(nullptr, [this] {
    Present();
    Renderer::Get().ForgetFrames();
    ReleaseUnusedAssets();
    // What building the scene parsed and let go of would otherwise stay in the heap's pages while the pictures are
    // decoded and uploaded, which take pages of their own.
    ReturnFreeMemory();
    Renderer::Get().Prepare();
    ReturnFreeMemory();
  });
  if (!options.firstScene.empty()) services->world.LoadScene(options.firstScene);
}

// A process may start another run, which should not find the whole of this one's heap still in its pages.
App::~App() {
  services.reset();
  ReturnFreeMemory();
}

void App::Frame(float seconds, Drawing drawing) {
  times.steps.clear();
  Simulate(seconds);
  times.simulation = 0;
  for (const auto& [name, milliseconds] : times.steps) times.simulation += milliseconds;

  times.drawing = 0;
  if (drawing == Drawing::Skipped || !Window::CanDraw()) {
    Present();
    return;
  }
  times.drawing = Step("draw", [this] { Draw(); });
}

// What the render thread threw while painting is heard here, if no later frame is drawn that hears it.
void App::Present() {
  Guarded([this] { services->renderer.Present(); });
}

void App::Simulate(float seconds) {
  Services& s = *services;
  Step("begin", [&] {
    s.wallClock.Advance(seconds);
    s.world.BeginFrame(seconds);
  });
  Step("input", [&] {
    s.window.PumpEvents();
    s.input.BeginFrame();
  });
  Step("interface", [&] { s.interface.HandleInput(); });
  Step("start", [&] { s.world.StartComponents(); });
  Step("physics", [&] { s.physics.Update(); });
  Step("navigation", [&] { s.navigation.Update(); });
  Step("update", [&] { s.world.UpdateComponents(); });
  Step("sequences", [&] { s.world.ResumeSequences(); });
  Step("scheduler", [&] { s.scheduler.Update(); });
  Step("animation", [&] { s.animations.Update(); });
  Step("destruction", [&] { s.world.EndFrame(); });
  Step("audio", [&] { s.audio.Update(); });
  Step("save", [&] { s.preferences.Commit(); });
}

void App::Draw() {
  services->interface.Draw();
  services->renderer.Draw();
}

double App::Step(std::string_view name, const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  Guarded(step);
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  return times.steps.emplace_back(name, taken.count()).second;
}

void App::Run() {
  for (FramePacer pacer; !IsQuitting();) {
    const bool hidden = services->window.Minimised();
    const int framesPerSecond = hidden ? kMinimisedFrameRate : Application::FrameRateTarget();
    Frame(pacer.Wait(framesPerSecond), hidden ? Drawing::Skipped : Drawing::On);
    // A frame with time to spare is shown at once. A late one is shown once the next one is gathered, which is all the
    // later that it appears.
    if (!pacer.IsLate(framesPerSecond)) Present();
  }
}

bool App::IsQuitting() const { return Application::IsQuitting() || services->window.CloseRequested(); }

void App::Screenshot(const Path& file) {
  if (!Window::CanDraw()) Fail("{}: no picture can be taken in a run that does not draw", file.string());
  Draw();
  services->renderer.ReadPixels().Save(file);
}

}  // namespace engine
