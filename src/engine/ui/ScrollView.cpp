/*
 * Scrolls its content along one axis by moving the content's anchored position. While a pointer
 * drags, Drag sets the offset and Update measures the speed. Once it lets go, Coast spends that
 * speed and any wheel travel left, and draws the content back from past its ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Rates at which something dies away, per second.
constexpr float kFriction = 2.5F;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 12;
constexpr float kSpeedMemory = 20;
constexpr float kWheelGlide = 18;

constexpr float kLongestOvershoot = 160;
constexpr float kUnitsPerNotch = 120;
constexpr float kRestingSpeed = 4;

// The share that is left after that time. Shares multiply, so two short frames fade as much as one
// long one.
float Fading(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

REGISTER_COMPONENT(ScrollView);

ScrollView::ScrollView() {
  onDragStart.Connect(this, &ScrollView::Grab);
  onDrag.Connect(this, &ScrollView::Drag);
  onDragEnd.Connect(this, [this](const PointerState& pointer) {
    // Another pointer's drag may end here too, and must not free the one that holds the content.
    if (dragger == pointer.pointer) dragger.reset();
  });
}

void ScrollView::Describe(Fields& fields) { PointerArea::Describe(fields("axis", axis).Required("content", content)); }

Object& ScrollView::Content() const { return content->Owner(); }

float ScrollView::Offset() const { return content->AnchoredPosition()[int(axis)]; }

void ScrollView::SetOffset(float value) const {
  Vec2 position = content->AnchoredPosition();
  position[int(axis)] = value;
  content->SetAnchoredPosition(position);
}

// Content that fits rests at its anchor.
ScrollView::Range ScrollView::Limits() const {
  const Rect& view = UiRect::Of(*Content().Parent()).Area();
  const Vec2 anchorPoint = Vec2(Content().LocalPosition()) - content->AnchoredPosition();
  // At the lowest offset the right or top edges of content and view meet, at the highest the left
  // or bottom ones. A view from 0 to 100 and content from -150 to 150 about an anchor at 50 give
  // -100 to 100.
  const Range range{(view.max - content->Area().max - anchorPoint)[int(axis)],
                    (view.min - content->Area().min - anchorPoint)[int(axis)]};
  return range.lowest < range.highest ? range : Range{0, 0};
}

float ScrollView::Overshoot(float offset) const {
  const Range range = Limits();
  return offset - std::clamp(offset, range.lowest, range.highest);
}

float ScrollView::Scrolled() const {
  const Range range = Limits();
  return range.lowest < range.highest ? (range.highest - Offset()) / (range.highest - range.lowest) : 0;
}

void ScrollView::SetScrolled(float share) {
  // The limits are read from the laid out rectangles, so these must be up to date.
  Frame().LayOut();
  const Range range = Limits();
  pulledTo = lastOffset = Lerp(range.highest, range.lowest, share);
  velocity = wheelLeft = 0;
  SetOffset(pulledTo);
}

void ScrollView::Grab(const PointerState& pointer) {
  if (dragger) return;
  dragger = pointer.pointer;
  pulledTo = lastOffset = Offset();
  velocity = wheelLeft = 0;
}

void ScrollView::Drag(const PointerState& pointer) {
  if (dragger != pointer.pointer) return;
  // The difference of two local points turns screen motion into the view's own units. `pulledTo`
  // holds the pull without resistance, so that dragging back retraces the same way.
  pulledTo += (ToLocal(pointer.position) - ToLocal(pointer.position - pointer.motion))[int(axis)];
  const float past = Overshoot(pulledTo);
  // Past an end the content follows at about half the pull at first, and ever less: a pull of 160
  // beyond moves it 53, and no pull brings it to 160.
  SetOffset(pulledTo - past + past / (2 + std::abs(past) / kLongestOvershoot));
}

void ScrollView::TurnWheel(Vec2 notches) {
  wheelLeft += (axis == ScrollAxis::Vertical ? -notches.y : notches.y - notches.x) * kUnitsPerNotch;
  // Drops the travel that would lead past an end: 50 short of it, a notch of 120 leaves 50.
  wheelLeft -= Overshoot(Offset() + wheelLeft);
  velocity = 0;
}

void ScrollView::Update() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  if (dragger) {
    // Blends the new reading with the old speed, so that one uneven frame does not decide the
    // throw, and a pause before letting go lets it die away.
    velocity = Lerp((Offset() - lastOffset) / seconds, velocity, Fading(kSpeedMemory, seconds));
    lastOffset = Offset();
  } else if (IsHeld()) {
    // A press without a drag stops content that is coasting.
    velocity = 0;
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  float offset = Offset();
  const float past = Overshoot(offset);
  const float friction = std::abs(past) > 1 ? kFrictionPastEnd : kFriction;
  // The way covered by a speed that fades during the frame. Left to run at a friction of 2.5, a
  // speed of 100 covers 100 / 2.5 = 40 in all.
  offset += velocity * (1 - Fading(friction, seconds)) / friction;
  offset += wheelLeft * (1 - Fading(kWheelGlide, seconds)) - past * (1 - Fading(kSpring, seconds));
  velocity *= std::abs(velocity) < kRestingSpeed ? 0 : Fading(friction, seconds);
  wheelLeft *= Fading(kWheelGlide, seconds);
  const float beyond = Overshoot(offset);
  SetOffset(offset - beyond + std::clamp(beyond, -kLongestOvershoot, kLongestOvershoot));
}

void ScrollView::OnDisable() {
  PointerArea::OnDisable();
  dragger.reset();
  velocity = wheelLeft = 0;
}

}  // namespace engine
