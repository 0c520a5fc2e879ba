#pragma once

#include "engine/scene/Object.h"
#include "playtest/session/Controls.h"

namespace playtest {

// Two fingers on the screen: the left one drags the view, the right one presses buttons.
class Thumbs {
 public:
  void Slide(Vec2 pixels);
  // Keeps the control pressed until Release. False when it cannot be reached.
  bool Hold(const Object& control);
  void Release();
  bool IsHolding() const { return right.has_value(); }
  void LiftBoth();

 private:
  std::optional<Vec2> left;
  std::optional<Vec2> right;
};

}  // namespace playtest
