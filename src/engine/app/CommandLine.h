#pragma once

#include <span>
#include <string_view>

#include "engine/app/App.h"

namespace engine {

struct CommandLine {
  static constexpr std::string_view kOptions =
      "  --data-dir DIR  keep the save in DIR\n"
      "  --size WxH      the size of the window (1280x720)\n"
      "  --fullscreen    fill the screen\n"
      "  --dev           the development environment\n"
      "  --help          show this text\n"
      "  --version       show the version\n";

  // Throws for an option or a value that it does not know.
  explicit CommandLine(std::span<const std::string> arguments);

  AppOptions options;
  bool help = false;
  bool version = false;
};

// "1280x720". Throws for anything else, or a size that no screen has.
Size ParseSize(std::string_view text);

}  // namespace engine
