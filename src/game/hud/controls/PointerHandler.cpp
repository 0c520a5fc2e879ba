/*
 * Passes presses and releases of the owner's pointer area on to two replaceable callbacks; an
 * unset callback is skipped, since calling an empty std::function throws.
 */
#include "game/hud/controls/PointerHandler.h"

#include "engine/ui/Ui.h"

namespace game {

REGISTER_COMPONENT(PointerHandler);

void PointerHandler::OnCreate() {
  PointerArea& area = PointerArea::Of(Owner());
  area.onDown.Connect(this, [this](const PointerState&) {
    if (pointerDownEvent) pointerDownEvent();
  });
  area.onUp.Connect(this, [this](const PointerState&) {
    if (pointerUpEvent) pointerUpEvent();
  });
}

}  // namespace game
