/*
 * Removes the bats found in the world once a prop action ends.
 */
#include "game/combat/props/Brandish.h"

#include "engine/scene/World.h"

namespace game {

REGISTER_COMPONENT(Brandish);

void Brandish::DestroyAll() {
  for (const auto& bat : FindAllInWorld<Brandish>(Search::All)) bat->Owner().Destroy();
}

}  // namespace game
