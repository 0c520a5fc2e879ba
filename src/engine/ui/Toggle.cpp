/*
 * Keeps an on/off state, shows the object that belongs to it and signals changes; within a
 * ToggleGroup, switching one on switches the others off.
 */
#include "engine/ui/Toggle.h"

namespace engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) { Button::Describe(fields("on", on)("whenOn", whenOn)("whenOff", whenOff)); }

void Toggle::Click() {
  SetOn(!on || Owner().FindUpwards<ToggleGroup>());
  Button::Click();
}

void Toggle::SetOn(bool value) {
  if (std::exchange(on, value) == value) return;
  if (const auto group = Owner().FindUpwards<ToggleGroup>(); group && on) {
    for (const Ref<Toggle>& other : group->Owner().FindAllInTree<Toggle>(Search::All)) {
      // The nearest group has to match, so nested groups stay apart. Called with false, SetOn
      // skips this loop, which ends the recursion.
      if (other.Peek() != this && other->Owner().FindUpwards<ToggleGroup>() == group) other->SetOn(false);
    }
  }
  ShowState();
  onChange(on);
}

void Toggle::ShowState() const {
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

}  // namespace engine
