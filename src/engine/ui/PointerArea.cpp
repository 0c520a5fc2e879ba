/*
 * Keeps the Interface's list of live areas in step as they are enabled and disabled, and gives a
 * button its pressed and disabled looks.
 */
#include "engine/ui/PointerArea.h"

#include "engine/ui/Interface.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.8F, 0.8F, 0.8F};
constexpr Color kDisabledTint{0.68F, 0.68F, 0.68F};

}  // namespace

REGISTER_COMPONENT(PointerArea);
REGISTER_COMPONENT(Button);

PointerArea& PointerArea::Of(Object& object) {
  const auto own = object.Find<PointerArea>();
  return own ? *own : *object.Add<PointerArea>();
}

bool PointerArea::Responds() const {
  return !disabled && (onClick.HasListeners() || onDown.HasListeners() || onDrag.HasListeners());
}

void PointerArea::OnEnable() { Interface::Get().AddArea(*this); }

void PointerArea::OnDisable() {
  // Otherwise an area hidden during a press would look held when it is shown again.
  holders = 0;
  Interface::Get().RemoveArea(*this);
}

Vec2 PointerArea::ToLocal(Vec2 pixel) const {
  const Placement placement = Interface::PlacementOf(Owner());
  // A collapsed placement has no inverse.
  return placement.Collapsed() ? Vec2() : placement.Undo(pixel);
}

void Button::Restyle(Surface& surface) const {
  if (disabled) {
    surface.grey = true;
    surface.tint = surface.tint * kDisabledTint;
  } else if (IsHeld()) {
    // Shrinks about the centre: at a scale of 0.95, a centre at 100 goes to 95, and the origin of
    // 5 brings it back to 100.
    const Placement sunk{glm::mat2(pressedScale), Frame().Area().Centre() * (1 - pressedScale)};
    surface.placement = surface.placement * sunk;
    surface.tint = surface.tint * kPressedTint;
  }
}

}  // namespace engine
