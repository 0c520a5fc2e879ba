#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/platform/Process.h"

namespace engine {

// No file can grow, nor be written beyond its first bytes.
class FullDisk {
 public:
  FullDisk() {
    PrepareProcess();
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{16, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

// Permissions bind root only while it does without its right to override them.
class ReadOnly {
 public:
  explicit ReadOnly(const Path& folder) : folder(folder) {
    Permit(0555);
    EXPECT_EQ(syscall(SYS_capget, &header, before.data()), 0);
    auto rights = before;
    rights[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    EXPECT_EQ(syscall(SYS_capset, &header, rights.data()), 0);
  }
  ~ReadOnly() {
    EXPECT_EQ(syscall(SYS_capset, &header, before.data()), 0);
    Permit(0755);
  }

 private:
  void Permit(int mode) const {
    namespace fs = std::filesystem;
    for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(mode));
    fs::permissions(folder, fs::perms(mode));
  }

  Path folder;
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{};
};

}  // namespace engine
