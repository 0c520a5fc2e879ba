#pragma once

#include "game/foundation/Types.h"

namespace game {

// The charges that the player owns of each prop.
struct InsideGameProperties {
  void Init();
  // Adds to the count, which may go below 0, and saves it. A prop without charges is ignored.
  void UpdateDate(PropType type, int count);
  int Count(PropType type) const;

  int rocketCount = 0;
  int grenadeCount = 0;
  int electricCount = 0;
  int painkillerCount = 0;
  int baseballBatCount = 0;
  int unlimitedCount = 0;

  // Bonuses that nothing grants yet.
  float fireRate = 0;
  float reloadRate = 0;
  int damage = 0;
  float zoomRate = 0;
  float stability = 0;
  int clip = 0;
};

}  // namespace game
