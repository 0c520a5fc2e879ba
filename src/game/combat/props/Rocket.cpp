/*
 * Flies a rocket from the launcher to a point that is fixed at the shot. Fire detaches the
 * projectile, then Update moves it by play time, drops the launcher after half a second and
 * strikes on arrival. The component sits on the owner, not on the projectile, so the owner has to
 * live until Strike.
 */
#include "game/combat/props/Rocket.h"

#include "engine/fx/ParticleSystem.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/combat/props/PropMgr.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kSpeed = 50;
constexpr float kRunUp = 1;        // metres behind the grip at which the flight starts
constexpr float kStrikeRange = 1;  // metres from the target
constexpr float kLauncherSeconds = 0.5F;
constexpr float kSmokeSeconds = 2;

}  // namespace

REGISTER_COMPONENT(Rocket);

void Rocket::Describe(Fields& fields) {
  fields.Required("projectile", projectile).Required("rocketBody", rocketBody).Required("smoke", smoke);
}

void Rocket::Fire() {
  PropBase::Fire();
  _targetPos = GameMgr::GetRayPoint();
  LeaveTube();
  for (const auto& effect : Owner().FindAllInTree<ParticleSystem>()) effect->Play();
  smoke->Get<ParticleSystem>()->Play();
  Player::Ins()->SetPositionWeight(false);
  if (GameMgr::Ins()->model.GunType != GunType::Rocket) Spend(PropType::Rocket);
  MainUI::Ins()->propUI->SetRocketTimer(Tables().propAssets.GetCurPropInfo(PropType::Rocket).cd);
  PlaySound("rocket_fire");
  CameraSetting::Ins()->RocketShake();
}

void Rocket::LeaveTube() {
  projectile->SetParent({});
  // The run-up goes back along the direction in which the rocket was held. The turn to the target
  // comes after the move, as it depends on the new position.
  projectile->SetPosition(PropMgr::Ins()->rocketPoint->Position() - projectile->Forward() * kRunUp);
  projectile->LookAt(_targetPos);
}

void Rocket::Update() {
  const float delta = PlayTime();
  if (!isRelease || delta <= 0) return;
  flightTime += delta;
  // The reference is empty once the body is destroyed, so the launcher is dropped only once.
  if (flightTime >= kLauncherSeconds && rocketBody) DropLauncher();
  // The rocket stops one metre short. From 1.8 metres away 0.8 are left, and a frame of 0.02
  // seconds allows 1, so it moves 0.8 and strikes in that same frame.
  const float left = std::max(Distance(projectile->Position(), _targetPos) - kStrikeRange, 0.0F);
  const float step = kSpeed * delta;
  projectile->SetPosition(MoveTowards(projectile->Position(), _targetPos, std::min(step, left)));
  if (step >= left) Strike();
}

// The flight goes on whatever becomes of the player's hand.
void Rocket::DropLauncher() {
  rocketBody->Destroy();
  Owner().SetParent({});
}

void Rocket::Strike() {
  Explode(PropType::Rocket, "Rocket_Explosive", projectile->Position());
  // Smoke is detached before the projectile and the owner are destroyed, so that what already
  // hangs in the air can fade.
  smoke->SetParent({});
  smoke->Get<ParticleSystem>()->Stop();
  smoke->DestroyAfter(kSmokeSeconds);
  projectile->Destroy();
  Owner().Destroy();
  PlaySound("rocket_explosion");
}

void Rocket::OnDestroy() {
  // Since LeaveTube the projectile is no longer below the owner, so a level that ends in
  // mid-flight must remove it here.
  if (projectile) projectile->Destroy();
}

}  // namespace game
