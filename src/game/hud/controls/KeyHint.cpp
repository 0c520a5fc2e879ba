#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// Names the key that works a button, until the player turns out to use a touch screen.
class KeyHint final : public Component {
  void Update() override {
    if (Input::TouchCount() > 0) *touched = true;
    if (*touched) SetActive(false);
  }

  static inline PerRun<bool> touched;
};

REGISTER_COMPONENT(KeyHint);

}  // namespace game
