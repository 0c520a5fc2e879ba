#pragma once

#include <typeinfo>
#include <utility>

#include "engine/core/Error.h"

namespace engine {

// Base of the things that a run has one of. Whoever owns one decides how long it lives; while it does, Get() finds it.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T* Find() { return static_cast<T*>(live); }
  static T& Get() {
    if (!live) Fail("no {} is running", TypeName(typeid(T)));
    return *Find();
  }

 protected:
  Service() : outer(std::exchange(live, this)) {}
  ~Service() { live = outer; }

 private:
  static inline Service* live = nullptr;
  Service* outer;
};

}  // namespace engine
