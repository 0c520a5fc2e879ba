#pragma once

#include <memory>
#include <string>

#include <sqlite3.h>

#include "engine/core/Error.h"

namespace engine::sqlite {

class Error : public EngineError {
 public:
  explicit Error(int code) : EngineError(sqlite3_errstr(code)), code(code) {}

  // The file is at fault, and not the disk or its permissions. Our statements are right, so a plain error means that
  // the tables are not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

 private:
  int code;
};

class Database {
 public:
  Database(const std::string& name, int flags, const char* fileSystem = nullptr);

  void Run(const char* sql);
  sqlite3* Handle() const { return handle.get(); }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

class Statement {
 public:
  Statement(const Database& database, const char* sql);

  // False after the last row.
  bool NextRow();
  int Type(int column) const { return sqlite3_column_type(handle.get(), column); }
  int Int(int column) const { return sqlite3_column_int(handle.get(), column); }
  float Float(int column) const { return float(sqlite3_column_double(handle.get(), column)); }
  std::string Text(int column) const;

  template <class... Values>
  void Run(const Values&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    NextRow();
    sqlite3_reset(handle.get());
  }

 private:
  void Bind(int index, int value);
  void Bind(int index, float value);
  void Bind(int index, const std::string& value);

  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle{nullptr, sqlite3_finalize};
};

}  // namespace engine::sqlite
