/*
 * Turns queued events into the input state of one frame. BeginFrame clears what belongs to a
 * single frame, then applies events from the front until one has to wait. A pointer event updates
 * the primary pointer first, then the mouse or the touches, and is then listed for the frame.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
  pointerEvents.clear();
  for (Touch& touch : touches) touch.motion = {};
  primary = {.pointer = primary.pointer, .position = primary.position, .held = primary.held};
  keys = {.held = keys.held};
  wheel = {};

  // An event that has to wait stays at the front and holds back all those behind it, whatever
  // their pointer or key, so the order is kept.
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
}

bool Input::Apply(const PointerEvent& event) {
  const bool down = IsDown(event.pointer);
  if (event.action == PointerAction::Move) {
    if (!down && event.pointer != kMouse) return true;
  } else {
    // A Down for a pointer that is already down, or an end for one that is not, is dropped.
    // TrackTouch relies on this to find its finger.
    if (down == (event.action == PointerAction::Down)) return true;
    if (ChangedThisFrame(event.pointer)) return false;
  }

  // Has to come before the mouse and touch state change, because it reads from them whether
  // anything was down before this event.
  TrackPrimary(event);
  if (event.action == PointerAction::Down) focused = true;
  if (event.pointer == kMouse) {
    mousePosition = event.position;
    if (event.action != PointerAction::Move) mouseDown = !down;
  } else {
    TrackTouch(event);
  }
  pointerEvents.push_back(event);
  return true;
}

bool Input::Apply(const KeyEvent& event) {
  const unsigned bit = Bit(event.key);
  if (event.down == bool(keys.held & bit)) return true;
  if ((keys.pressed | keys.released) & bit) return false;
  keys.held ^= bit;
  (event.down ? keys.pressed : keys.released) |= bit;
  focused = focused || event.down;
  return true;
}

bool Input::Apply(const WheelEvent& event) {
  wheel += event.notches;
  return true;
}

bool Input::Apply(const FocusLostEvent&) {
  // A key pressed in this frame has to be seen held before it is released.
  if (keys.pressed != 0) return false;
  focused = false;
  keys.released |= keys.held;
  keys.held = 0;
  while (!touches.empty()) {
    // A finger that came down in this frame makes the whole event wait. Applied again in the next
    // frame, it carries on with the fingers that are left.
    if (!Apply(PointerEvent{PointerAction::Cancel, touches.back().position, touches.back().pointer})) return false;
  }
  return Apply(PointerEvent{PointerAction::Cancel, mousePosition, kMouse});
}

bool Input::Apply(const FocusGainedEvent&) {
  focused = true;
  return true;
}

bool Input::IsDown(int pointer) const {
  return pointer == kMouse ? mouseDown : std::ranges::find(touches, pointer, &Touch::pointer) != touches.end();
}

bool Input::ChangedThisFrame(int pointer) const {
  return std::ranges::any_of(pointerEvents, [pointer](const PointerEvent& event) {
    return event.pointer == pointer && event.action != PointerAction::Move;
  });
}

void Input::TrackTouch(const PointerEvent& event) {
  const auto touch = std::ranges::find(touches, event.pointer, &Touch::pointer);
  if (event.action == PointerAction::Down) {
    touches.push_back({.pointer = event.pointer, .position = event.position});
  } else if (event.action == PointerAction::Move) {
    touch->motion += event.position - touch->position;
    touch->position = event.position;
  } else {
    touches.erase(touch);
  }
}

void Input::TrackPrimary(const PointerEvent& event) {
  const bool idle = touches.empty() && !mouseDown;
  if (idle && (event.pointer != primary.pointer || event.action == PointerAction::Down)) {
    // Getting to the place of a press is no part of the drag.
    primary.pointer = event.pointer;
    primary.position = event.position;
    primary.motion = {};
  }
  // If finger 0 is primary and lifts while finger 1 stays down, a new press of finger 0 is ignored
  // here: finger 1 prevents idle, and the primary is not held.
  if (event.pointer != primary.pointer || !(idle || primary.held)) return;

  primary.motion += event.position - primary.position;
  primary.position = event.position;
  if (event.action == PointerAction::Move) return;
  primary.held = event.action == PointerAction::Down;
  (primary.held ? primary.pressed : primary.released) = true;
}

}  // namespace engine
