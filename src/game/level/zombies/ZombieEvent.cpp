/*
 * Looks up hit boxes by body part; an empty list fails at once, having no box to fall back on.
 */
#include "game/level/zombies/ZombieEvent.h"

namespace game {

REGISTER_COMPONENT(ZombieEvent);

Object& GetPartObj(const HitBoxes& boxes, PlayerPart part) {
  if (boxes.empty()) Fail("a figure has no ZombieEvent");
  const auto found = std::ranges::find_if(boxes, [&](const auto& box) { return box->part == part; });
  return (found == boxes.end() ? boxes.front() : *found)->Owner();
}

}  // namespace game
