#pragma once

#include <csignal>
#include <cstdio>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// An X server without a screen, which DISPLAY names for as long as this lives.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(Size size) {
    const std::string command = fmt::format(
        "echo $$; exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -noreset -nolisten tcp 2>/dev/null", size.x, size.y);
    server = popen(command.c_str(), "r");
    int display = 0;
    if (!server || std::fscanf(server, "%d %d", &process, &display) != 2) Fail("Xvfb does not start");
    setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(process, SIGTERM);
    pclose(server);
  }

 private:
#ifdef __SANITIZE_ADDRESS__
  __lsan::ScopedDisabler driverLeaks;  // the OpenGL driver never frees what it keeps for a display
#endif
  FILE* server = nullptr;
  pid_t process = 0;
};

}  // namespace engine
