/*
 * Runs an electric field from launch to its return to the pool. While the game plays, it counts
 * down its life and shocks the zombies in range at each interval, then puts out their effects when
 * the time is up.
 */
#include "game/combat/props/Electric_Fx.h"

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieEvent.h"

namespace game {
namespace {

constexpr float kHarmlessSeconds = 2.001F;  // at the end; a shock that falls due just as they begin is left out
constexpr float kAfterglowSeconds = 5;

}  // namespace

REGISTER_COMPONENT(Electric_Fx);

void Electric_Fx::LaunchElectric(float duration, float interval) {
  _launch = true;
  _duration = duration;
  _interval = interval;
  _timer = 0;
  damage = Tables().propAssets.GetCurPropInfo(PropType::Electric).damage;
  // A field of 12 s emits for 7 s and leaves the last 5 to the particles already in the air.
  emission = duration - kAfterglowSeconds;
  Get<ParticleSystem>()->SetDuration(emission);
  Get<ParticleSystem>()->Play();
}

void Electric_Fx::Update() {
  if (!_launch) return;
  // Particles do not pause, and the field must not go on unseen afterwards.
  if (GameMgr::Ins()->gameState == GameState::Pause) Get<ParticleSystem>()->SetDuration(emission += Time::Delta());
  if (!GameMgr::Ins()->IsPlaying()) return;
  _duration -= Time::Delta();
  if (_duration <= 0) return Expire();
  _timer += Time::Delta();
  // With 5 s of life and an interval of 1 s, shocks fall with about 4 and 3 s left; the one due at
  // 2 s is dropped.
  if (_duration > kHarmlessSeconds && _timer > _interval) {
    // Subtracting keeps the overshoot, so the rhythm does not drift with the frame rate.
    _timer -= _interval;
    Shock();
  }
}

void Electric_Fx::Shock() const {
  for (const auto& collider : Physics::OverlapSphere(Position(), radius)) {
    const auto relay = collider->Find<ZombieEvent>();
    // Only the pelvis passes the shock on, so a zombie is not hurt again for each other limb in
    // range.
    if (relay && relay->part == PlayerPart::Pelvis) relay->ExecuteHit_Electric(damage);
  }
}

void Electric_Fx::Expire() {
  _launch = false;
  for (const auto& collider : Physics::OverlapSphere(Position(), radius)) {
    // Several colliders can lead to the same zombie, so this may be called more than once for it.
    if (const auto zombie = collider->Owner().FindUpwards<Zombie>()) zombie->DestoryFire();
  }
  PoolManager::Ins()->Save(Owner());
}

}  // namespace game
