/*
 * Holds a value and raises a signal when Set gives it a different one; SetSilently skips both the
 * comparison and the signal.
 */
#pragma once

#include "engine/core/Signal.h"

namespace engine {

// A value that announces its changes.
template <class T>
class Bindable {
 public:
  explicit Bindable(T initial = {}) : value(std::move(initial)) {}

  const T& Get() const { return value; }
  void Set(T next) {
    if (next == value) return;
    // Stored before the signal goes out, so that a handler calling Get sees the new value.
    value = next;
    changed(next);
  }
  void SetSilently(T next) { value = std::move(next); }

  Signal<T> changed;

 private:
  T value;
};

}  // namespace engine
