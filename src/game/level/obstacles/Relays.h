#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Collider;
}

namespace game {

// Reports the trigger contacts of the colliders on and below its object.
class OnCollsionEvent final : public Component {
 public:
  Signal<Collider&> EnterEvent;

 private:
  void OnCreate() override;
};

class TaskInfoEvent final : public Component {
 public:
  void StartEvent() const { (*StartAction)(); }
  void FinishEvent() const { (*FinishAction)(); }

  static inline PerRun<Signal<>> StartAction;
  static inline PerRun<Signal<>> FinishAction;
};

}  // namespace game
