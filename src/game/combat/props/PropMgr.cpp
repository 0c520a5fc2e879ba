/*
 * Keeps at most one prop in the player's hand. LaunchProp clones the chosen one under its grip
 * point, Fire lets go of it and starts it, and Save or InitLevel destroys one that was not fired.
 * At the end of a level DestroyProps clears held and flying props alike.
 */
#include "game/combat/props/PropMgr.h"

#include <utility>

#include "engine/scene/World.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/combat/props/Brandish.h"
#include "game/combat/props/Electric_Fx.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/level/GameMgr.h"

namespace game {

REGISTER_COMPONENT(PropMgr);

void PropMgr::Describe(Fields& fields) {
  fields("rocketPoint", rocketPoint)("grendePoint", grendePoint)("baseballBatPoint", baseballBatPoint);
}

void PropMgr::OnBecameInstance() { GameMgr::Ins()->levelEnding.Connect(this, &PropMgr::DestroyProps); }

void PropMgr::InitLevel() {
  EmptyHand();
  Brandish::DestroyAll();
}

// A type not listed here changes nothing, and the hand keeps what it held.
void PropMgr::LaunchProp(PropType pt) {
  if (pt == PropType::Grenade) Hold("Grenade", grendePoint, 0);
  if (pt == PropType::Electric) Hold("Electric", grendePoint, 0);
  if (pt == PropType::Rocket) Hold("Rocket", rocketPoint, 90);
  if (pt == PropType::BaseballBat) Hold("BaseballBat", baseballBatPoint, -90);
}

void PropMgr::Hold(const std::string& name, Ref<Object> point, float roll) {
  EmptyHand();
  curProp = PoolManager::Ins()->Clone("Props", name, point);
  curProp->SetLocalPosition(kZero);
  curProp->SetLocalEuler({0, 0, roll});
}

void PropMgr::Fire() {
  Player::Ins()->playerMotionControl->propFire = true;
  // The hand is emptied before the prop fires, so a later EmptyHand cannot destroy a prop that is
  // already in flight.
  if (const Ref<Object> prop = std::exchange(curProp, {})) prop->Get<PropBase>()->Fire();
}

void PropMgr::Save(PropType pt) {
  // Rocket::Fire makes the same call, so this covers a rocket that is put away unfired.
  if (pt == PropType::Rocket) Player::Ins()->SetPositionWeight(false);
  EmptyHand();
}

void PropMgr::EmptyHand() {
  if (const Ref<Object> prop = std::exchange(curProp, {})) prop->Destroy();
}

// They are switched off first, or one could still explode in the rest of the frame.
void PropMgr::DestroyProps() {
  curProp = {};
  for (const auto& prop : FindAllInWorld<PropBase>(Search::All)) {
    prop->SetActive(false);
    prop->Owner().Destroy();
  }
  for (const auto& field : FindAllInWorld<Electric_Fx>()) PoolManager::Ins()->Save(field->Owner());
}

}  // namespace game
