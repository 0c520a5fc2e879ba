/*
 * Runs the command named by the first argument and reports on it as one line of JSON. The exit
 * code is 0 when it passed, 1 when it failed or threw, and 2 when no command has that name.
 */
#include <nlohmann/json.hpp>

#include "playtest/commands/Commands.h"

namespace playtest {
namespace {

// Serves both the lookup in main and the text of Usage, so a new row is enough for both.
constexpr Command kCommands[] = {
    {"level", "N|defend [--gear N] [--idle|--expert]: wins it with the gear of that stage; idle, it must lose", Level},
    {"campaign", ": from an empty data folder to the end of the last level", Campaign},
    {"monkey", "[--frames N]: random input, restarts and clock jumps", Monkey},
    {"kills", "[--rounds N]: kills the game among purchases and rewards, and reads its save", Kills},
    {"damage", "[--rounds N]: plays with one data file damaged at random", Damage},
    {"gallery", "DIR|- [--only screens|levels|models]: pictures of everything; with - only the texts are checked",
     Gallery},
    {"bench",
     "[--zombies N [--cold] | --starts]: measures the busiest fight; with N, only its simulation, with N zombies, "
     "and with --cold from emptied caches, as drawing leaves them; or only the level starts",
     Bench},
};

int Usage() {
  fmt::print(stderr, "Usage: playtest COMMAND [--seed S] [--fps F] [--size WxH] [--lang xx] [--shots DIR]\n");
  for (const Command& command : kCommands) fmt::print(stderr, "  {} {}\n", command.name, command.usage);
  return 2;
}

// `passed` starts as false and is set after the command returns. An exception therefore leaves it
// false, and keeps what the command had already put in the report.
int Run(const Command& command, Arguments arguments) {
  Json report{{"command", command.name}, {"passed", false}};
  try {
    const bool passed = command.run(arguments, report);
    report["passed"] = passed;
  } catch (const std::exception& error) {
    report["error"] = error.what();
  }
  // Invalid UTF-8 is replaced, because dump would otherwise throw here, outside the try block.
  fmt::print("{}\n", report.dump(-1, ' ', false, Json::error_handler_t::replace));
  return report["passed"] ? 0 : 1;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  for (const playtest::Command& command : playtest::kCommands) {
    // The check of argc comes before argv[1] is read. With the name alone, argv + 2 equals argv +
    // argc and the arguments are empty.
    if (argc > 1 && std::string_view(argv[1]) == command.name) {
      return playtest::Run(command, playtest::Arguments({argv + 2, argv + argc}));
    }
  }
  return playtest::Usage();
}
