#pragma once

#include <string_view>

namespace engine {

// Sets up what holds for the whole process: how the heap grows, and which signals are only errors of a call.
void PrepareProcess();

// Hands the heap's free pages back to the system, which is worth it after loading much.
void ReturnFreeMemory();

// Unmaps the pages of a loaded library's code that have been run, such as a compiler's once it is done. They stay in
// the system's cache of files, and are mapped again from there if that code runs again.
void ReleaseMappedCode(std::string_view library);

// Mutes standard error while it lives. Libraries that look for a device print a page about each that is not there.
class QuietProbing {
 public:
  QuietProbing();
  QuietProbing(const QuietProbing&) = delete;
  ~QuietProbing();

 private:
  int standardError;
};

}  // namespace engine
