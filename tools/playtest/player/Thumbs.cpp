/*
 * Posts pointer events for two fingers and remembers where each is down, so that Lift can post the
 * Up at that same place.
 */
#include "playtest/player/Thumbs.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/ui/Interface.h"

namespace playtest {
namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr Vec2 kRest{0.42F, 0.55F};  // of the screen, clear of every button
constexpr float kReach = 0.3F;       // of its height

void Lift(std::optional<Vec2>& thumb, int pointer) {
  if (thumb) Input::Post(PointerEvent{PointerAction::Up, *thumb, pointer});
  thumb.reset();
}

}  // namespace

void Thumbs::Slide(Vec2 pixels) {
  const Vec2 screen(Window::ScreenSize());
  const Vec2 rest = kRest * screen;
  if (!left) return Input::Post(PointerEvent{PointerAction::Down, left.emplace(rest), kLeft});
  // On a screen 720 pixels high, a thumb over 216 pixels from rest is lifted, and the next call
  // sets it down again.
  if (glm::distance(*left, rest) > kReach * screen.y) return Lift(left, kLeft);
  if (pixels != Vec2()) Input::Post(PointerEvent{PointerAction::Move, *left += pixels, kLeft});
}

bool Thumbs::Hold(const Object& control) {
  // A press under way counts for whichever control is asked, so changing controls takes a Release
  // first.
  if (right) return true;
  right = Interface::Get().TapPoint(control);
  if (right) Input::Post(PointerEvent{PointerAction::Down, *right, kRight});
  return right.has_value();
}

void Thumbs::Release() { Lift(right, kRight); }

void Thumbs::LiftBoth() {
  Lift(left, kLeft);
  Release();
}

}  // namespace playtest
