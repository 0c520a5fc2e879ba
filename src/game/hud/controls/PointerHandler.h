#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// Gives a button separate actions for press and release.
class PointerHandler final : public Component {
 public:
  std::function<void()> pointerDownEvent;
  std::function<void()> pointerUpEvent;

 private:
  void OnCreate() override;
};

}  // namespace game
