/*
 * Gives hand-held props what they share: payment for one use, a clock that stands still outside
 * play, and a pooled blast with the prop's damage from the table. Derived props call these from
 * their own firing and flight code.
 */
#include "game/combat/props/PropBase.h"

#include "engine/core/Time.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"
#include "game/level/obstacles/ExplosiveBarrelScript.h"

namespace game {
namespace {

constexpr float kExplosionSeconds = 3;

}  // namespace

void PropBase::Spend(PropType prop) {
  // The count changes first, so a refresh that reads it shows the new number.
  GameMgr::Ins()->insideGameProperties.UpdateDate(prop, -1);
  MainUI::Ins()->propUI->UpdateProp();
}

float PropBase::PlayTime() { return GameMgr::Ins()->IsPlaying() ? Time::Delta() : 0; }

void PropBase::Explode(PropType prop, const std::string& explosion, Vec3 position) {
  const Ref<Object> blast = PoolManager::Ins()->Get("Props", explosion);
  blast->SetPosition(position);
  blast->Get<ExplosiveBarrelScript>()->LaunchExplosive(0, Tables().propAssets.GetCurPropInfo(prop).damage);
  PoolManager::Ins()->Save(blast, kExplosionSeconds);
}

}  // namespace game
