/*
 * Follows each pointer from press to lift and signals the areas it meets. Route updates the
 * pointer's track and what it hovers over, then handles either a press, or a move followed by a
 * lift. The track keeps the hovered, the pressed and the dragged area apart, since a drag may pass
 * from the pressed area to one further up.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/platform/Window.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 0.016F;  // of the screen's height

bool Listens(Ref<PointerArea> area) { return area && area->IsLive() && !area->disabled; }

void Send(Ref<PointerArea> area, Signal<const PointerState&> PointerArea::*signal, const PointerState& state) {
  // Only liveness is checked, so a disabled area still hears of a pointer that enters or leaves
  // it.
  if (area && area->IsLive()) area->Call([&] { ((*area).*signal)(state); });
}

template <class F>
Ref<PointerArea> NearestUpwards(Ref<PointerArea> from, F suits) {
  for (Ref<Object> object = from ? &from->Owner() : nullptr; object; object = object->Parent()) {
    const auto area = object->Find<PointerArea>();
    if (Listens(area) && suits(*area)) return area;
  }
  return {};
}

}  // namespace

void PointerRouter::Route(const PointerEvent& event, Ref<PointerArea> under) {
  Track& track = tracks[event.pointer];
  const bool starts = event.action == PointerAction::Down;
  // A new touch has no earlier position, so a press counts as no motion rather than a jump.
  track.state = {event.pointer, event.position, starts ? Vec2() : event.position - track.state.position};
  // Must come before Press, which takes the hovered area as the pressed one.
  Hover(track, under);
  if (starts) return Press(track);
  // Also done for a lift that comes with motion, so that it can still turn the press into a drag
  // instead of a click.
  if (track.state.motion != Vec2()) Move(track);
  if (event.action == PointerAction::Move) return;
  Lift(track, event.action == PointerAction::Up);
  // The mouse goes on hovering after its button is up, while a lifted touch leaves its area and is
  // forgotten.
  if (event.pointer == kMouse) return;
  Hover(track, nullptr);
  tracks.erase(event.pointer);
}

void PointerRouter::RouteWheel(Vec2 notches, Ref<PointerArea> under) {
  const auto area = NearestUpwards(under, [](const PointerArea& candidate) { return candidate.TakesWheel(); });
  if (area) area->Call([&] { area->TurnWheel(notches); });
}

void PointerRouter::Hover(Track& track, Ref<PointerArea> under) {
  if (track.over == under) return;
  Send(std::exchange(track.over, under), &PointerArea::onExit, track.state);
  Send(under, &PointerArea::onEnter, track.state);
}

void PointerRouter::Press(Track& track) {
  track.pressedAt = track.state.position;
  track.pressed = track.over;
  // A disabled area stays in `pressed` without being held, so a drag that starts on it can still
  // find an area further up.
  if (!Listens(track.pressed)) return;
  track.holds = true;
  ++track.pressed->holders;
  Send(track.pressed, &PointerArea::onDown, track.state);
}

void PointerRouter::Move(Track& track) {
  const float travelled = glm::distance(track.state.position, track.pressedAt);
  // On a screen 1000 pixels high, a drag begins beyond 16 pixels from the press.
  if (!track.dragged && travelled > kDragThreshold * float(Window::ScreenSize().y)) {
    track.dragged = NearestUpwards(track.pressed, [](const PointerArea& area) {
      return area.onDrag.HasListeners() || area.onDragStart.HasListeners() || area.onDragEnd.HasListeners();
    });
    if (track.dragged && track.dragged != track.pressed) Release(track);
    Send(track.dragged, &PointerArea::onDragStart, track.state);
  }
  Send(track.dragged, &PointerArea::onDrag, track.state);
}

void PointerRouter::Lift(Track& track, bool mayClick) {
  // Release empties `pressed`, so the area is copied and the click decided before it.
  const Ref<PointerArea> pressed = track.pressed;
  const bool clicks = mayClick && track.holds && !track.dragged && pressed == track.over;
  Release(track);
  if (clicks && Listens(pressed)) pressed->Call([&] { pressed->Click(); });
  Send(std::exchange(track.dragged, nullptr), &PointerArea::onDragEnd, track.state);
}

void PointerRouter::Release(Track& track) {
  const Ref<PointerArea> area = std::exchange(track.pressed, nullptr);
  if (!std::exchange(track.holds, false) || !area) return;
  // The area may have been disabled since the press, which already set its count to 0.
  area->holders = std::max(area->holders - 1, 0);
  Send(area, &PointerArea::onUp, track.state);
}

}  // namespace engine
