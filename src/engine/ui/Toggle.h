#pragma once

#include "engine/ui/PointerArea.h"

namespace engine {

// Of the toggles below it one at most is on, and a tap does not switch that one off.
class ToggleGroup final : public Component {};

class Toggle final : public Button {
 public:
  void Describe(Fields& fields) override;
  void Click() override;

  bool IsOn() const { return on; }
  // Signals only a change, and the others of its group go off first.
  void SetOn(bool value);

  Signal<bool> onChange;

 private:
  void OnCreate() override { ShowState(); }
  void ShowState() const;

  bool on = false;
  Ref<Object> whenOn;  // shown only in that state
  Ref<Object> whenOff;
};

}  // namespace engine
