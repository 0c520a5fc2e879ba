#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

// The folder that outlives the program. It belongs to one running game at a time. Files are given by their name in it.
class DataFolder : public Service<DataFolder> {
 public:
  // Makes the folder if need be; throws if that fails or another game has it.
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder();

  // The application's place among the user's data.
  static std::filesystem::path Default(std::string_view application);

  static const std::filesystem::path& Location() { return Get().path; }
  static bool Exists(const std::filesystem::path& name);

  // These throw when they fail.
  static std::string Read(const std::filesystem::path& name);
  // Leaves the old file or the new one, never a part.
  static void Write(const std::filesystem::path& name, std::string_view text);
  static void Append(const std::filesystem::path& name, std::string_view text);
  // A file that is not there is no failure.
  static void Delete(const std::filesystem::path& name);

 private:
  std::filesystem::path path;
  int lock = -1;
};

}  // namespace engine
