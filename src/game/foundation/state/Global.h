#pragma once

#include "engine/core/Bindable.h"
#include "engine/core/PerRun.h"
#include "game/foundation/Types.h"

namespace game {

struct Global {
  static void ResetData() { GameFailed->Set(GameFailedType::None); }

  static inline int UseWeaponIndex = 1;  // the equip slot in hand, 1 or 2; set anew by each game manager
  static inline PerRun<Bindable<GameFailedType>> GameFailed;
};

}  // namespace game
