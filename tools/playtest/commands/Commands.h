#pragma once

#include <map>

#include "engine/core/Document.h"
#include "playtest/session/Session.h"

namespace playtest {

// The words after the command's name. Each is taken once; whatever is left over is an error.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

  std::optional<std::string> Option(std::string_view name);
  int Number(std::string_view name, int fallback);
  bool Flag(std::string_view name);
  // Takes the options that every command has.
  SessionOptions CommonOptions();
  // Call these two last.
  std::string Positional(std::string_view what);
  void RejectRest() const;

 private:
  std::vector<std::string> words;
};

// A command fills the report, and throws or returns false on a miss.
struct Command {
  const char* name;
  const char* usage;
  bool (*run)(Arguments& arguments, Json& report);
};

bool Level(Arguments& arguments, Json& report);
bool Campaign(Arguments& arguments, Json& report);
bool Monkey(Arguments& arguments, Json& report);
bool Kills(Arguments& arguments, Json& report);
bool Damage(Arguments& arguments, Json& report);
bool Gallery(Arguments& arguments, Json& report);
bool Bench(Arguments& arguments, Json& report);

// Notes the session's faults. False if there were any.
bool ReportFaults(const Session& session, Json& report);

}  // namespace playtest
