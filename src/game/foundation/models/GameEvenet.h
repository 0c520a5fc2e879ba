#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "game/foundation/Types.h"

namespace game {

struct GameEvenet {
  static inline PerRun<Signal<>> ChangeWeaponAction;
  static inline PerRun<Signal<int>> UpdateStarAction;          // with the total of stars
  static inline PerRun<Signal<Ref<Object>>> EnemyAttackEvent;  // with the attacker
};

}  // namespace game
