#pragma once

#include <map>

#include "engine/input/InputEvent.h"
#include "engine/ui/PointerArea.h"

namespace engine {

// Turns each pointer's downs, moves and ups into the signals of the areas under it.
class PointerRouter {
 public:
  // `under` is the topmost area at the event's position, if any.
  void Route(const PointerEvent& event, Ref<PointerArea> under);
  static void RouteWheel(Vec2 notches, Ref<PointerArea> under);

 private:
  struct Track {
    PointerState state;
    Vec2 pressedAt;
    Ref<PointerArea> over;
    Ref<PointerArea> pressed;
    Ref<PointerArea> dragged;
    bool holds = false;  // `pressed` was told of the press; a disabled one is not
  };

  static void Hover(Track& track, Ref<PointerArea> under);
  static void Press(Track& track);
  static void Move(Track& track);
  static void Lift(Track& track, bool mayClick);
  static void Release(Track& track);

  std::map<int, Track> tracks;
};

}  // namespace engine
