#pragma once

#include <functional>
#include <optional>

namespace engine {

void AtEndOfRun(std::function<void()> action);
// Called as the world goes. Undoes the newest first.
void EndRun();

// A static that is made on first use and forgotten when the run ends, so that one process can play several games:
//   static inline PerRun<bool> isFire;   ...   if (*isFire) ...
template <class T>
class PerRun {
 public:
  T& operator*() {
    if (!value) {
      value.emplace();
      AtEndOfRun([this] { value.reset(); });
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  std::optional<T> value;
};

}  // namespace engine
