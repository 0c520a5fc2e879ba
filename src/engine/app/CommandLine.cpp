/*
 * Reads the arguments from left to right into options and flags; an option given twice keeps its
 * last value.
 */
#include "engine/app/CommandLine.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

}  // namespace

CommandLine::CommandLine(std::span<const std::string> arguments) {
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& option = *next++;
    const auto value = [&] {
      // The value is the next argument, which is then passed over. "--data-dir --dev" fails here
      // instead of naming a folder "--dev".
      if (next == arguments.end() || next->empty() || next->starts_with("--")) Fail("{} needs a value", option);
      return *next++;
    };
    if (option == "--data-dir") {
      options.dataFolder = value();
    } else if (option == "--size") {
      options.size = ParseSize(value());
    } else if (option == "--fullscreen") {
      options.fullscreen = true;
    } else if (option == "--dev") {
      options.development = true;
    } else if (option == "--help") {
      help = true;
    } else if (option == "--version") {
      version = true;
    } else {
      Fail("unknown option {}; --help lists the options", option);
    }
  }
}

Size ParseSize(std::string_view text) {
  const auto sides = Split(text, 'x');
  // A side that is no number becomes 0, which the range check refuses. "1280" alone fills both
  // sides with 1280, so only the count of parts refuses it.
  const Size size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || size != glm::clamp(size, kShortestSide, kLongestSide)) {
    Fail("\"{}\" is no size: give one like 1280x720, each side from {} to {}", text, kShortestSide, kLongestSide);
  }
  return size;
}

}  // namespace engine
