#include "game/hud/controls/DragEvent.h"

#include "engine/input/Input.h"
#include "game/hud/MainUI.h"

namespace game {

REGISTER_COMPONENT(DragEvent);

void DragEvent::OnCreate() {
  PointerArea::Of(Owner()).onDown.Connect(this, [](const PointerState&) {
    if (MainUI::Ins()->IsGuideFree()) *Pressing = true;
  });
}

// Not left to the area's own release: the last finger may lift from a button, or while a card hides the area, and the
// view would then follow a mouse that is only hovering.
void DragEvent::Update() {
  if (Input::TouchCount() == 0 && !Input::PointerHeld()) *Pressing = false;
}

}  // namespace game
