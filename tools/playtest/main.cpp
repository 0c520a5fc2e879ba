#include <nlohmann/json.hpp>

#include "playtest/commands/Commands.h"

namespace playtest {
namespace {

constexpr Command kCommands[] = {
    {"level", "N|defend [--gear N] [--idle]  wins a level with the gear of that stage; --idle must lose it", Level},
};

int Usage() {
  fmt::print(stderr, "Usage: playtest COMMAND [--seed S] [--fps F] [--size WxH] [--lang xx] [--shots DIR]\n");
  for (const Command& command : kCommands) fmt::print(stderr, "  {} {}\n", command.name, command.usage);
  return 2;
}

int Run(const Command& command, Arguments arguments) {
  Json report{{"command", command.name}, {"passed", false}};
  try {
    const bool passed = command.run(arguments, report);
    report["passed"] = passed;
  } catch (const std::exception& error) {
    report["error"] = error.what();
  }
  fmt::print("{}\n", report.dump(-1, ' ', false, Json::error_handler_t::replace));
  return report["passed"] ? 0 : 1;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  for (const playtest::Command& command : playtest::kCommands) {
    if (argc > 1 && std::string_view(argv[1]) == command.name) {
      return playtest::Run(command, playtest::Arguments({argv + 2, argv + argc}));
    }
  }
  return playtest::Usage();
}
