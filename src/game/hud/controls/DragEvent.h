#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// The area behind the controls on which the player drags to look around.
class DragEvent final : public Component {
 public:
  static inline PerRun<bool> Pressing;

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace game
