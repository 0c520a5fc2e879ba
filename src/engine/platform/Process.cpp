#include "engine/platform/Process.h"

#include <csignal>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace engine {

void PrepareProcess() {
  // The software rasteriser frees and takes megabytes every frame; handing them back nearly doubles the frame time.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_TOP_PAD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // Threads that decode pictures or draw for the driver would each keep an arena of their own, whose freed megabytes
  // stay resident; they allocate seldom enough to share one.
  mallopt(M_ARENA_MAX, 1);

  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

void ReturnFreeMemory() { malloc_trim(0); }

QuietProbing::QuietProbing() : standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietProbing::~QuietProbing() {
  dup2(standardError, STDERR_FILENO);
  close(standardError);
}

}  // namespace engine
