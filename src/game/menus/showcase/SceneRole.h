#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Object.h"
#include "game/foundation/Types.h"

namespace game {

// Places the lobby's character and the camera that looks at it, again whenever the character page is left.
class SceneRole final : public Lifetime {
 public:
  explicit SceneRole(Ref<Object> obj);

  void UpdateInfo();

 private:
  Ref<Object> roleObj;
};

}  // namespace game
