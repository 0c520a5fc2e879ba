#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

namespace sqlite {
class Database;
}

struct Save {
  using Value = std::variant<int, float, std::string>;

  std::map<std::string, Value, std::less<>> values;
  int revision = 0;  // counts the commits; 0 for a save that was never written
};

// One SQLite file that holds a save.
class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path);
  ~SaveFile();

  // Empty when the file is missing or damaged; changes nothing in it. Throws when it may be sound but cannot be read.
  Save Read();

  // All or nothing; throws on failure. `changed` has the keys that differ from what the file holds; without it
  // everything is written. A damaged file is first set aside under a name that no other file has.
  void Write(const Save& save, const std::set<std::string>* changed);

  const std::filesystem::path& Location() const { return path; }
  bool Damaged() const { return damaged; }
  void MarkDamaged() { damaged = true; }

 private:
  void SetAside();
  void Open();

  std::filesystem::path path;
  std::unique_ptr<sqlite::Database> database;
  int revision = 0;
  bool damaged = false;
};

}  // namespace engine
