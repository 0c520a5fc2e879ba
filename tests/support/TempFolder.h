#pragma once

#include <cstdlib>

#include "engine/core/Files.h"

namespace engine {

// An empty folder that is removed with all in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "varnholt-XXXXXX";
    if (!mkdtemp(pattern.data())) Fail("{}: cannot be made", pattern);
    path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code leftBehind;
    std::filesystem::remove_all(path, leftBehind);
  }

  void Write(const std::string& name, std::string_view bytes) const { WriteFile(path / name, bytes); }

  Path path;
};

}  // namespace engine
