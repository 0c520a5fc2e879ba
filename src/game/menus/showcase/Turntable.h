#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// Shows one model at a time, which the player turns and which finds its way back to a rest pose.
class Turntable : public Component {
 public:
  Ref<Object> resultObj;
  float Horizontal = 0;  // degrees of yaw
  float Vertical = 0;    // degrees of pitch
  bool Delay = false;    // turned by the player, and not yet back at rest

 protected:
  void SetAngles(float vertical, float horizontal);
  Sequence ReturnTo(float horizontal);

  float RotSpeed = 10;  // degrees for a unit of pointer motion
};

}  // namespace game
