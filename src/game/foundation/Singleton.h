#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// A component that the scene has one of. The first to be created is the one; a later one destroys its own object.
template <class T>
class Singleton : public Component {
 public:
  // Empty before the first is created and after it is destroyed.
  static Ref<T> Ins() { return instance; }

 private:
  // The creation callback of the one instance.
  virtual void OnBecameInstance() {}

  void OnCreate() final {
    if (instance) return Owner().Destroy();
    instance = static_cast<T*>(this);
    OnBecameInstance();
  }

  static inline Ref<T> instance;
};

}  // namespace game
