/*
 * Translates SDL events one at a time into the engine's input events, and returns nothing for
 * those it has no use for. Mouse and touch both end up as PointerEvents in pixels with y up. The
 * only state is the table of fingers now touching, which Finger fills and empties.
 */
#include "engine/platform/SdlInput.h"

namespace engine {
namespace {

// By place on the keyboard, so that the digits need no Shift on a French one and the letters work on a Russian one.
constexpr std::pair<SDL_Scancode, Keyboard> kKeys[] = {
    {SDL_SCANCODE_LALT, Keyboard::LeftAlt}, {SDL_SCANCODE_1, Keyboard::Digit1}, {SDL_SCANCODE_2, Keyboard::Digit2},
    {SDL_SCANCODE_3, Keyboard::Digit3},     {SDL_SCANCODE_4, Keyboard::Digit4}, {SDL_SCANCODE_5, Keyboard::Digit5},
    {SDL_SCANCODE_W, Keyboard::W},          {SDL_SCANCODE_A, Keyboard::A},      {SDL_SCANCODE_S, Keyboard::S},
    {SDL_SCANCODE_D, Keyboard::D},          {SDL_SCANCODE_B, Keyboard::B},      {SDL_SCANCODE_SPACE, Keyboard::Space},
};

// Keys outside the table yield nothing. Repeats of a held key are not filtered out, and arrive as
// further presses.
std::optional<InputEvent> KeyOf(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.scancode) return KeyEvent{key, event.state == SDL_PRESSED};
  }
  return {};
}

// A window manager need not take the focus from a window that it minimises or hides.
std::optional<InputEvent> WindowChange(const SDL_WindowEvent& event) {
  // Minimising can thus give FocusLostEvent more than once, so whoever handles it must bear
  // repeats.
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return FocusLostEvent{};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return FocusGainedEvent{};
    default:
      return {};
  }
}

// `fraction` is measured from the top left corner, 0..1 each way.
Vec2 OnScreen(Vec2 fraction, Vec2 pixels) { return Vec2(fraction.x, 1 - fraction.y) * pixels; }

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, Vec2 points, Vec2 pixels) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return KeyOf(event.key);
    case SDL_MOUSEMOTION:
      // Dividing by the window's size in points gives the fraction that OnScreen wants. In a
      // window of 800x600 points and 1600x1200 pixels, the mouse at (200, 150) is at (0.25, 0.25),
      // which becomes (400, 900).
      return PointerEvent{PointerAction::Move, OnScreen(Vec2(event.motion.x, event.motion.y) / points, pixels)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return PointerEvent{event.button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up,
                          OnScreen(Vec2(event.button.x, event.button.y) / points, pixels)};
    case SDL_MOUSEWHEEL:
      return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
      return Finger(PointerAction::Down, event.tfinger, pixels);
    case SDL_FINGERMOTION:
      return Finger(PointerAction::Move, event.tfinger, pixels);
    case SDL_FINGERUP:
      return Finger(PointerAction::Up, event.tfinger, pixels);
    case SDL_WINDOWEVENT:
      return WindowChange(event.window);
    default:
      return {};
  }
}

// SDL gives touches as fractions of the window already, so no size in points is needed.
PointerEvent SdlInput::Finger(PointerAction action, const SDL_TouchFingerEvent& event, Vec2 pixels) {
  // An unknown finger takes the next number, a known one keeps its own. Numbers are not used
  // again: with 0 and 1 down, lifting 0 and touching anew gives 2.
  const auto [finger, isNew] = fingers.try_emplace({event.touchId, event.fingerId}, nextFinger);
  if (isNew) ++nextFinger;
  const PointerEvent result{action, OnScreen({event.x, event.y}, pixels), finger->second};
  // Erased only after `result` has read the number through this iterator.
  if (action == PointerAction::Up) fingers.erase(finger);
  return result;
}

}  // namespace engine
