/*
 * Reads and writes whole files, and resolves asset names against the folders of the live
 * AssetFolders. ReadAsset joins FindAsset to ReadFile, while ListAssets merges what the folders
 * hold.
 */
#include "engine/core/Files.h"

#include <fstream>
#include <set>

#include "engine/core/Strings.h"

namespace engine {

namespace fs = std::filesystem;

std::string ReadFile(const Path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  // On an error `size` is the largest possible number, which must not become the length of the
  // string.
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (error || !file.read(bytes.data(), std::ssize(bytes))) Fail("{}: cannot be read", path.string());
  return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
  std::error_code shownByTheWrite;
  fs::create_directories(path.parent_path(), shownByTheWrite);
  std::ofstream file(path, std::ios::binary);
  // The flush brings out errors such as a full disk here; the destructor would swallow them.
  if (!file.write(bytes.data(), std::ssize(bytes)).flush()) Fail("{}: cannot be written", path.string());
}

AssetFolders::AssetFolders(std::vector<Path> extra) : folders(std::move(extra)) {
  // Appended last, so that a file in an extra folder hides one of the same name here.
  folders.insert(folders.end(), {VARNHOLT_RESOURCES, VARNHOLT_ASSETS});
}

std::optional<Path> FindAsset(std::string_view name) {
  const Path relative(name);
  if (relative.is_absolute() || Contains(relative, Path(".."))) return std::nullopt;
  for (const Path& folder : AssetFolders::Get().folders) {
    if (std::error_code error; fs::is_regular_file(folder / relative, error)) return folder / relative;
  }
  return std::nullopt;
}

std::string ReadAsset(std::string_view name) {
  const auto path = FindAsset(name);
  if (!path) Fail("{}: no such asset", name);
  return ReadFile(*path);
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
  // The set sorts, and lists a name once though several folders have it.
  std::set<std::string> names;
  for (const Path& root : AssetFolders::Get().folders) {
    std::error_code absent;
    // With an error code, a folder that does not exist yields an empty range instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
      if (entry.path().extension() != extension) continue;
      names.insert(entry.path().lexically_relative(root / folder).replace_extension().string());
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace engine
