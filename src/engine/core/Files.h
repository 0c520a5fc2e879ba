#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

using Path = std::filesystem::path;

// Both throw. Writing makes the folders on the way.
std::string ReadFile(const Path& path);
void WriteFile(const Path& path, std::string_view bytes);

// Where assets are looked for, the first hit winning: `extra`, the hand-written resources, what the forge has made.
class AssetFolders : public Service<AssetFolders> {
 public:
  explicit AssetFolders(std::vector<Path> extra = {});

  std::vector<Path> folders;
};

// Assets are named with folder and extension: "Templates/UI/FailPanel.json". No name leads out of the folders.
std::optional<Path> FindAsset(std::string_view name);
std::string ReadAsset(std::string_view name);
// Everything below `folder` with that extension (".json"), sorted, and named without either.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

}  // namespace engine
