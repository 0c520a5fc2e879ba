/*
 * Turns the command line into help, a version line or a running game. Parsing happens inside
 * Guarded as well, so its outcome decides the exit code just as that of the game does.
 */
#include <random>

#include "engine/app/CommandLine.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// Overwrites these four settings whatever was parsed; the others pass through.
void Play(AppOptions options) {
  options.mode = WindowMode::Visible;
  options.firstScene = "StartScene";
  options.seed = std::random_device()();
  options.locale = SystemLocale();
  App(options).Run();
}

void Obey(const CommandLine& command) {
  if (command.help) {
    fmt::print("Usage: varnholt [options]\n{}", CommandLine::kOptions);
  } else if (command.version) {
    fmt::print("Varnholt {}\n", Application::Version());
  } else {
    Play(command.options);
  }
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return engine::Guarded([&] { engine::Obey(engine::CommandLine(arguments)); }) ? 0 : 1;
}
