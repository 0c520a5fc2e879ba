#pragma once

#include "engine/scene/Object.h"
#include "playtest/session/Controls.h"

namespace playtest {

// Something in sight that is worth a shot.
struct Target {
  Vec3 Point() const { return part->ToWorld(offset); }

  Ref<Object> whole;  // the zombie, boss or barrel
  Ref<Object> part;
  Vec3 offset;
  float radius = 0;  // metres by which a shot may be off
  int crowd = 0;     // enemies that a blast there would reach
  bool tough = false;
};

// What a player would shoot first, with some loyalty to the one before. None when nothing is in sight.
std::optional<Target> ChooseTarget(Ref<Object> before);

}  // namespace playtest
