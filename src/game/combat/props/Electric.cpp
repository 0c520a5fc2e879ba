/*
 * Replaces the landed charge with a pooled electric field at the same spot.
 */
#include "game/combat/props/Electric.h"

#include "game/combat/props/Electric_Fx.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/tables/Tables.h"

namespace game {
namespace {

constexpr float kShockInterval = 1;

}  // namespace

REGISTER_COMPONENT(Electric);

void Electric::Land(bool /*struck*/) {
  const Ref<Object> field = PoolManager::Ins()->Get("Props", "Electric_Fx");
  field->SetPosition(Position());
  // Enabling the field clears its launch flag, so this call has to follow the one that takes it
  // from the pool.
  field->Get<Electric_Fx>()->LaunchElectric(Tables().propAssets.GetCurPropInfo(PropType::Electric).duration,
                                            kShockInterval);
  Owner().Destroy();
}

}  // namespace game
