/*
 * Notes when the player is hurt, and clears the counters and hurt flags.
 */
#include "game/foundation/models/GameModel.h"

namespace game {

void GameModel::OnInit() {
  // Only a change of HP is heard, and it is compared with MaxHP at that moment, so MaxHP has to be
  // set first. The flag stays up after healing, until ResetData.
  HP.changed.Connect(this, [this](int) { PlayerHurt |= !FullHP(); });
}

void GameModel::ResetData() {
  HeadshootCount.Set(0);
  ExplosionDieCount.Set(0);
  ToDefendZombieCount.Set(0);
  PlayerHurt = false;
  NpcHurt = false;
}

}  // namespace game
