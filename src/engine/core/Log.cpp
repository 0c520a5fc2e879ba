#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, const std::string& line) {
  bool shown = true;
  if (Log* log = Find()) {
    // A fault in a per-frame callback would otherwise fill the terminal with one line.
    shown = level == LogLevel::Fault ? std::exchange(log->lastFault, line) != line : log->enabled;
    log->written(level, line);
  }
  if (shown) std::fprintf(stderr, "%s%s\n", level == LogLevel::Info ? "" : "error: ", line.c_str());
}

}  // namespace engine
