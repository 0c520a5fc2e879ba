/*
 * Runs delayed explosions for barrels and for zombies that burst. An explosion waits, leaves its
 * debris and effect, shakes the colliders in range and then passes the damage to ZombieMgr. Other
 * barrels in range are launched in turn, so a chain spreads step by step. At the end, an object
 * with isSave set goes back to the pool or is destroyed, depending on its name.
 */
#include "game/level/obstacles/ExplosiveBarrelScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Vibrator.h"
#include "engine/scene/World.h"
#include "game/combat/props/PropBase.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/level/zombies/Boss.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kChainDelay = 0.2F;
constexpr float kPushFactor = 40;
constexpr std::string_view kBurstName = "Explosive";

// Enemies and thrown props go their own ways.
bool IsLoose(const Object& object) {
  return !object.Find<ZombieEvent>() && !object.Find<Zombie>() && !object.Find<Boss>() && !object.Find<PropBase>();
}

}  // namespace

REGISTER_COMPONENT(ExplosiveBarrelScript);
REGISTER_COMPONENT(ShootingTarget);

void ExplosiveBarrelScript::Describe(Fields& fields) {
  fields("blast", blast)("debris", debris)("isSave", isSave);
  fields("explosionRadius", explosionRadius)("explosionForce", explosionForce);
}

// Builds a bare object to carry the explosion. Its debris stays empty, so no pieces are left, and
// its name later tells Vanish to destroy it.
void ExplosiveBarrelScript::LaunchAt(Vec3 position, float delayTime) {
  const Ref<Object> object = NewObject(std::string(kBurstName));
  object->SetPosition(position);
  object->Add<BoxCollider>()->SetTrigger(true);
  ZombieMgr::Ins()->RemoveWithLevel(object);
  const Ref<ExplosiveBarrelScript> burst = object->Add<ExplosiveBarrelScript>();
  burst->blast = ZombieMgr::Ins()->explosionEffect;
  burst->LaunchExplosive(delayTime, 0);
}

Sequence ExplosiveBarrelScript::Explode(float delayTime, int damage) {
  co_await Seconds(delayTime);
  if (!debris.empty()) LeaveDebris();
  if (!blast.empty()) Instantiate(blast, Position(), kNoRotation);
  Vibrator::Play(Vibration::Warning);
  for (const Ref<Collider>& collider :
       Physics::OverlapSphere(Position(), explosionRadius, LayerMask::Except({"Player"}))) {
    Shake(*collider);
  }
  ZombieMgr::Ins()->ExplosionDie(*this, damage);
  // Comes last, because the steps before it still use the object's position.
  if (isSave) Vanish();
}

void ExplosiveBarrelScript::LeaveDebris() const {
  const Ref<Object> pieces = Instantiate(debris, Position(), Owner().Rotation());
  ZombieMgr::Ins()->AddBarrelDebris(pieces);
  if (SettingInfo::Current().HasAudio) return;
  for (const Ref<AudioSource>& source : pieces->FindAllInTree<AudioSource>()) source->SetEnabled(false);
}

void ExplosiveBarrelScript::Shake(Collider& collider) const {
  if (const Ref<ExplosiveBarrelScript> other = collider.Find<ExplosiveBarrelScript>()) {
    // The search around a barrel can find its own collider, which must not set it off again. With
    // barrels 6 metres apart in a row, the second goes 0.2 seconds after the first and the third
    // 0.2 seconds after that.
    if (other.Peek() != this) other->LaunchExplosive(kChainDelay, 0);
  } else if (const Ref<RigidBody> body = collider.Body(); body && IsLoose(body->Owner())) {
    body->AddExplosionForce(explosionForce * kPushFactor, Position(), explosionRadius);
  }
  // Stands apart from the branches above, so a target that has a body is pushed as well as marked.
  // The tag requires a ShootingTarget beside the collider.
  if (collider.Owner().tag == "Target") collider.Get<ShootingTarget>()->isHit = true;
}

// Deactivating it also ends any further explosion that it has been asked for.
void ExplosiveBarrelScript::Vanish() const {
  if (Name() != kBurstName) return PoolManager::Ins()->Save(Owner());
  SetActive(false);
  Owner().Destroy();
}

}  // namespace game
