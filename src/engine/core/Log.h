#pragma once

#include <exception>
#include <string>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace engine {

enum class LogLevel {
  Info,   // the game's own notes
  Error,  // the game missed something and went on without it
  Fault,  // the engine's errors, which no switch silences
};

// Writes to standard error. The static functions work also while there is no instance.
class Log : public Service<Log> {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, const std::string& line);

  bool enabled = true;
  Signal<LogLevel, const std::string&> written;  // hears silenced lines too

 private:
  std::string lastFault;
};

// Runs one callback so that its failure is reported and the frame goes on. False when it failed.
template <class F>
bool Guarded(F&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Fault, error.what());
    return false;
  }
}

}  // namespace engine
