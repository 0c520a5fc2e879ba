#include "engine/platform/SaveFile.h"

#include <unistd.h>

#include "engine/core/Strings.h"
#include "engine/platform/Sqlite.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Without sharing, SQLite needs no file beside the database and its log.
constexpr const char* kUnshared = "PRAGMA locking_mode = EXCLUSIVE";

fs::path LogOf(const fs::path& file) { return file.string() + "-wal"; }

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(file, error);
}

bool IsReadOnly(const fs::path& file) {
  return eaccess(file.parent_path().c_str(), W_OK) != 0 || (Exists(file) && eaccess(file.c_str(), W_OK) != 0);
}

// Works in a read-only folder and on a full disk, where SQLite could not start a log.
sqlite::Database OpenToRead(const fs::path& file) {
  std::string name = "file:" + Replace(Replace(Replace(file.string(), "%", "%25"), "?", "%3F"), "#", "%23");
  std::error_code error;
  // SQLite deletes the log of an empty file.
  if (!Exists(LogOf(file)) || fs::is_empty(file, error)) name += "?immutable=1";
  sqlite::Database database(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "unix-none");
  sqlite3_db_config(database.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.Run(kUnshared);
  return database;
}

sqlite::Statement Ask(const sqlite::Database& database, const char* question) {
  sqlite::Statement answer(database, question);
  if (!answer.NextRow()) throw sqlite::Error(SQLITE_CORRUPT);
  return answer;
}

Save ReadSave(const sqlite::Database& database) {
  if (Ask(database, "PRAGMA integrity_check").Text(0) != "ok") throw sqlite::Error(SQLITE_CORRUPT);
  // The first commit was cut short.
  if (Ask(database, "SELECT count(*) FROM sqlite_schema").Int(0) == 0) return {};

  Save save{.revision = Ask(database, "PRAGMA user_version").Int(0)};
  for (sqlite::Statement rows(database, "SELECT key, value FROM preferences"); rows.NextRow();) {
    if (rows.Type(1) == SQLITE_INTEGER) save.values[rows.Text(0)] = rows.Int(1);
    if (rows.Type(1) == SQLITE_FLOAT) save.values[rows.Text(0)] = rows.Float(1);
    if (rows.Type(1) == SQLITE_TEXT) save.values[rows.Text(0)] = rows.Text(1);
  }
  return save;
}

// Of the whole save when `changed` is null.
void WriteRows(sqlite::Database& database, const Save& save, const std::set<std::string>* changed) {
  if (changed == nullptr) {
    database.Run("DROP TABLE IF EXISTS preferences; CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
  }
  sqlite::Statement put(database, "REPLACE INTO preferences VALUES (?, ?)");
  for (const auto& row : save.values) {
    if (changed != nullptr && !changed->contains(row.first)) continue;
    std::visit([&](const auto& value) { put.Run(row.first, value); }, row.second);
  }
  if (changed == nullptr) return;
  for (const std::string& key : *changed) {
    if (!save.values.contains(key)) sqlite::Statement(database, "DELETE FROM preferences WHERE key = ?").Run(key);
  }
}

}  // namespace

SaveFile::SaveFile(fs::path path) : path(std::move(path)) {}

SaveFile::~SaveFile() = default;

Save SaveFile::Read() {
  if (!Exists(path)) return {};
  try {
    Save save = ReadSave(OpenToRead(path));
    revision = save.revision;
    return save;
  } catch (const sqlite::Error& error) {
    if (!error.IsDamage()) Fail("cannot read the save {}: {}", path.string(), error.what());
    damaged = true;
    return {};
  }
}

void SaveFile::Write(const Save& save, const std::set<std::string>* changed) {
  if (damaged) SetAside();
  if (revision == save.revision) return;
  try {
    if (!database) Open();
    database->Run("BEGIN");
    WriteRows(*database, save, revision > 0 ? changed : nullptr);
    database->Run(fmt::format("PRAGMA user_version = {}; COMMIT", save.revision).c_str());
    revision = save.revision;
  } catch (const sqlite::Error& error) {
    database.reset();  // rolls back; and a file that had to be opened read-only may be writable next time
    revision = 0;
    damaged = error.IsDamage();
    Fail("cannot write the save {}: {}", path.string(),
         IsReadOnly(path) ? "it or its folder is read-only" : error.what());
  }
}

void SaveFile::SetAside() {
  const auto name = [this](int number) { return fs::path(fmt::format("{}.damaged-{}", path.string(), number)); };
  int number = 1;
  while (Exists(name(number))) ++number;

  // The log goes first: left behind, it would be taken for part of the next file.
  std::error_code error;
  if (Exists(LogOf(path))) fs::rename(LogOf(path), LogOf(name(number)), error);
  if (!error && Exists(path)) fs::rename(path, name(number), error);
  if (error) Fail("cannot set the damaged save {} aside: {}", path.string(), error.message());
  damaged = false;
  revision = 0;
}

void SaveFile::Open() {
  database = std::make_unique<sqlite::Database>(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database->Run(kUnshared);
  // A new file gets its header in one small write. A journal for that, left by a kill, would bar reading the file.
  if (Ask(*database, "PRAGMA page_count").Int(0) == 0) database->Run("PRAGMA journal_mode = MEMORY");
  database->Run("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
}

}  // namespace engine
