#pragma once

#include <functional>
#include <string>

namespace playtest {

struct ChildEnd {
  std::string answer;  // what the work returned, or the message of what it threw
  int signal = 0;      // that ended it
  bool finished = false;
};

// Does the work in a copy of this process, which may crash or be killed. No run of the game may be open. Work that does
// not end gets SIGXCPU.
ChildEnd InChild(const std::function<std::string()>& work);

}  // namespace playtest
