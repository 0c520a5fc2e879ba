#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// A prop that the player holds and releases by hand.
class PropBase : public Component {
 public:
  virtual void Fire() { isRelease = true; }

  bool isRelease = false;

 protected:
  static void Spend(PropType prop);
  // The frame's time, or none outside play: what is in the air waits with the zombies in a pause.
  static float PlayTime();
  // With the damage of that prop at its level.
  static void Explode(PropType prop, const std::string& explosion, Vec3 position);
};

}  // namespace game
