#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// An ally's tracer. It hits nothing.
class NPCBullet final : public Component {
 public:
  // From where it stands.
  void Init(Vec3 direction, float length);

 private:
  void Update() override;

  Vec3 dir = kZero;
  float distance = 0;
  Vec3 normalPosition = kZero;  // where it set off
};

}  // namespace game
