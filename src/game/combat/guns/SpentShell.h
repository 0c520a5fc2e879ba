#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// Tumbles out along its object's +Z and bounces on the floor that the player stands on. It only decorates, so it is no
// body of the simulation.
class SpentShell final : public Component {
  void OnEnable() override { velocity.reset(); }
  void Update() override;
  void Eject();

  std::optional<Vec3> velocity;  // none until it has been placed
  Vec3 spinAxis = kUp;
};

}  // namespace game
