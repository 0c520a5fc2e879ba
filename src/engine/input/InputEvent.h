#pragma once

#include <variant>

#include "engine/core/Math.h"

namespace engine {

enum class Keyboard { LeftAlt, Digit1, Digit2, Digit3, Digit4, Digit5, W, A, S, D, B, Space };

// The pointer of the mouse and its left button. Fingers are numbered from 0.
inline constexpr int kMouse = -1;

// Cancel ends a press as Up does, but is not the player's doing and so must not count as a click.
enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
  PointerAction action = PointerAction::Move;
  Vec2 position;  // screen pixels, from the bottom left
  int pointer = kMouse;
};

struct KeyEvent {
  Keyboard key = Keyboard::LeftAlt;
  bool down = true;
};

struct WheelEvent {
  Vec2 notches;  // x to the right, y away from the player
};

// The player turned away: the window lost its focus or was minimised; and back.
struct FocusLostEvent {};
struct FocusGainedEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, WheelEvent, FocusLostEvent, FocusGainedEvent>;

}  // namespace engine
