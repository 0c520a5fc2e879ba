/*
 * Hands the landed grenade to physics with a push, then explodes it after a short fuse.
 */
#include "game/combat/props/Grenade.h"

#include "engine/physics/RigidBody.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kPush = 5;  // N s
constexpr float kFuseSeconds = 0.3F;

}  // namespace

REGISTER_COMPONENT(Grenade);

void Grenade::OnEnable() { PlaySound("GrenadeChekout"); }

void Grenade::Land(bool struck) {
  const Ref<RigidBody> body = Get<RigidBody>();
  body->SetKinematic(false);
  // On a hit the push points away from the target, so the grenade bounces back; otherwise it
  // carries on.
  body->AddImpulse(Direction(Position(), _targetPoint) * (struck ? -kPush : kPush));
  Run(BurnFuse());
}

Sequence Grenade::BurnFuse() {
  const Wait fuse(kFuseSeconds, [] { return GameMgr::Ins()->IsPlaying(); });
  co_await fuse;
  // The explosion needs the position, so it comes before the object is destroyed.
  Explode(PropType::Grenade, "Grenade_Explosive", Position());
  Owner().Destroy();
  PlaySound("GrenadeExplosion");
}

}  // namespace game
