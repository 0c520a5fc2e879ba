#pragma once

#include <map>
#include <optional>

#include <SDL_events.h>

#include "engine/input/InputEvent.h"

namespace engine {

// Turns SDL's events into ours: y up, pixels in place of points, fingers numbered from 0.
class SdlInput {
 public:
  std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 points, Vec2 pixels);

 private:
  PointerEvent Finger(PointerAction action, const SDL_TouchFingerEvent& event, Vec2 pixels);

  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  int nextFinger = 0;
};

}  // namespace engine
