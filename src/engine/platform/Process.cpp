#include "engine/platform/Process.h"

#include <csignal>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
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

void ReleaseMappedCode(std::string_view library) {
  std::ifstream maps("/proc/self/maps");
  std::string range, permissions, offset, device, inode, file;
  while (maps >> range >> permissions >> offset >> device >> inode && std::getline(maps, file)) {
    if (permissions != "r-xp" || file.find(library) == std::string::npos) continue;
    const std::size_t dash = range.find('-');
    const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
    const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
    // Code is never written, so its pages come back from the file, unchanged, if it runs again.
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
}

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
