/*
 * Flies a pooled bullet straight to an aim point that Init fixes, then returns it to its pool.
 * Update moves every Bullet but returns only rifle ones; a sniper's is returned by its own
 * sequence, which first deals the hit. Init must follow each taking from the pool, as it sets the
 * whole flight anew.
 */
#include "game/combat/guns/Bullet.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/TrailRenderer.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieEvent.h"

namespace game {
namespace {

// Metres a second.
constexpr float kRifleSpeed = 200;
constexpr float kSniperSpeed = 800;
constexpr float kMachineGunSpeed = 10;

// Metres.
constexpr float kLongestFlight = 1000;
constexpr float kHighestIncomingShot = 3;

}  // namespace

REGISTER_COMPONENT(Bullet);
REGISTER_COMPONENT(MachineGun_Bullet);

void Bullet::OnCreate() {
  tr = Owner().FindInTree<TrailRenderer>(Search::All);
  if (!tr) Fail("{}", Owner().Lacking("TrailRenderer in its tree"));
}

void Bullet::Init(std::string pool, Vec3 position, GunType kind, Ref<Object> firePoint) {
  poolName = std::move(pool);
  gunType = kind;
  Owner().SetPosition(position);
  const Vec3 aimPoint = AimPoint(firePoint);
  Owner().LookAt(aimPoint);
  // Emission starts only after the move to the new position, so that the trail does not take in
  // the jump from where the object last lay.
  tr->emitting = true;
  dir = Direction(position, aimPoint);
  // An aim point 1500 m away still gives a flight of 1000 m, which a rifle bullet covers in 1000 /
  // 200 = 5 s.
  distanceLeft = std::min(Distance(position, aimPoint), kLongestFlight);
  speed = kind == GunType::Sniper ? kSniperSpeed : kRifleSpeed;
  if (kind == GunType::Sniper) Run(FlyAsSniperBullet());
}

Vec3 Bullet::AimPoint(Ref<Object> firePoint) const {
  // An object with this in its name aims at the player, up to 3 m above the player's position, and
  // ignores firePoint.
  if (Name().find("Armament") != std::string::npos)
    return Player::Ins()->Position() + kUp * Random().Range(0.0F, kHighestIncomingShot);
  if (!firePoint) return GameMgr::GetRayPoint();
  const RayHit hit = GameMgr::GetRayHit(*firePoint);
  return hit ? hit.point : firePoint->Position() + firePoint->Forward() * kLongestFlight;
}

// It stops at its aim point for one frame, so that even the shortest flight is drawn, and none through its target.
void Bullet::Update() {
  if (distanceLeft <= 0 && gunType == GunType::Rifle) return PoolManager::Ins()->Save(poolName, Owner());
  // The step never overshoots: with 2 m left, 200 m/s and a frame of 0.02 s, it is 2 m and not 4.
  const float step = std::min(distanceLeft, speed * Time::Delta());
  distanceLeft -= step;
  Owner().SetPosition(Position() + dir * step);
}

Sequence Bullet::FlyAsSniperBullet() {
  if (!BulletMgr::Ins()->bulletTime) {
    // The line is taken before the wait, so turning the camera in flight does not bend the shot.
    // What stands in it is tested only on arrival: a target 400 m off is tested after 400 / 800 =
    // 0.5 s and may have moved out by then.
    const Ray lineOfFire = GameMgr::GetRay();
    co_await Seconds(distanceLeft / speed);
    Land(lineOfFire);
  }
  PoolManager::Ins()->Save(poolName, Owner());
}

void Bullet::Land(const Ray& lineOfFire) {
  const RayHit hit = GameMgr::GetRayHit(lineOfFire);
  if (!hit) return;
  BulletMgr& shots = *BulletMgr::Ins();
  const Ref<ZombieEvent> relay = hit.object->Find<ZombieEvent>();
  if (!relay) return shots.ShowImpact(hit);
  shots.GetHitObj(true, hit.point);
  damage = shots.DamageTo(*relay);
  relay->ExecuteHit(damage, true);
}

void Bullet::OnDisable() {
  tr->emitting = false;
  // Without this the next user of the pooled object would show the old trail.
  tr->Clear();
}

void MachineGun_Bullet::Update() {
  Owner().SetPosition(Position() + Owner().Forward() * kMachineGunSpeed * Time::Delta());
}

}  // namespace game
