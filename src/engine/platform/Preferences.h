#pragma once

#include <string_view>

#include "engine/core/Service.h"
#include "engine/platform/SaveFile.h"

namespace engine {

// The saved state: integers, floats and strings by key. A write is visible at once and saved with the rest of its
// frame. Every commit also goes to a second file, from which a damaged save is restored without loss.
class Preferences : public Service<Preferences> {
 public:
  explicit Preferences(const std::filesystem::path& folder);

  // The fallback also stands in for a value of another kind.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool Has(std::string_view key) { return Get().save.values.contains(key); }

  static void SetInt(std::string_view key, int value) { Get().Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Get().Set(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Get().Set(key, std::string(value)); }
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Saves the writes since the last call, all or none. A failure is reported once, and tried again at every call.
  void Commit();

 private:
  template <class T>
  T ValueOr(std::string_view key, T fallback) const;
  void Set(std::string_view key, Save::Value value);

  SaveFile file;
  SaveFile copy;
  Save save;
  std::set<std::string> changed;
  bool inStep = false;  // both files hold the last commit
  bool failing = false;
};

}  // namespace engine
