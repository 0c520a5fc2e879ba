/*
 * Wraps SQLite's handles in owners that free them, and turns its error codes into exceptions. A
 * Statement must be gone before its Database, since SQLite refuses to close a connection with
 * statements left.
 */
#include "engine/platform/Sqlite.h"

namespace engine::sqlite {
namespace {

int Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw Error(code);
  return code;
}

}  // namespace

Database::Database(const std::string& name, int flags, const char* fileSystem) {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &opened, flags, fileSystem);
  // SQLite usually hands out a connection even when opening fails, so it is owned before Check may
  // throw.
  handle.reset(opened);
  Check(code);
}

void Database::Run(const char* sql) { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

Statement::Statement(const Database& database, const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(database.Handle(), sql, -1, &prepared, nullptr));
  handle.reset(prepared);
}

bool Statement::NextRow() { return Check(sqlite3_step(handle.get())) == SQLITE_ROW; }

std::string Statement::Text(int column) const {
  // Null stands for both SQL NULL and an empty value.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle.get(), column));
  return bytes == nullptr ? "" : std::string(bytes, sqlite3_column_bytes(handle.get(), column));
}

void Statement::Bind(int index, int value) { Check(sqlite3_bind_int(handle.get(), index, value)); }

void Statement::Bind(int index, float value) { Check(sqlite3_bind_double(handle.get(), index, value)); }

void Statement::Bind(int index, const std::string& value) {
  // SQLite keeps the pointer without copying; Run steps the statement while the caller's string
  // still lives.
  Check(sqlite3_bind_text(handle.get(), index, value.data(), int(value.size()), SQLITE_STATIC));
}

}  // namespace engine::sqlite
