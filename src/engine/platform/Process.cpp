#include "engine/platform/Process.h"

#include <csignal>

#include <malloc.h>

namespace engine {

void PrepareProcess() {
  // The software rasteriser frees and takes megabytes every frame; handing them back nearly doubles the frame time.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_TOP_PAD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);

  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace engine
