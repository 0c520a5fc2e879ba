#pragma once

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace engine {

// The base of a kind of component that the renderer has to find in every frame without searching the world.
template <class T>
class Listed : public Component {
 public:
  // In the order in which they were enabled.
  static const std::vector<T*>& Enabled() { return *roster; }

 protected:
  void OnEnable() override { roster->push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(*roster, static_cast<T*>(this)); }

 private:
  static inline PerRun<std::vector<T*>> roster;
};

}  // namespace engine
