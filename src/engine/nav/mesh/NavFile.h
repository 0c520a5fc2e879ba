#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A .nav file: a signature, a checksum of the rest, the tile size, then each Detour tile after its length.
// Detour trusts its data blindly, which is why there is a checksum.
struct NavFile {
  static NavFile Read(std::string_view bytes, std::string_view name);
  std::string Write() const;

  float tileSize = 0;
  std::vector<std::string> tiles;
};

}  // namespace engine
