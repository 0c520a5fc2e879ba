/*
 * Decides which sniper shots earn the kill camera, and starts and clears it. StartKillCamera hands
 * the damage to a BulletTime clone, whose DieEvent deals it through Wound at the end of the
 * flight. That end also calls FinishBulletTime, which clears the camera half a second later. Until
 * then bulletTime stays true, and sniper bullets deal no hit of their own.
 */
#include "game/combat/guns/BulletMgr.h"

#include "engine/anim/Solvers.h"
#include "engine/nav/NavAgent.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/BulletTime.h"
#include "game/combat/player/Player.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieEvent.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr int kLastZombies = 3;
constexpr float kShortestShot = 45;  // metres
constexpr float kLingerSeconds = 0.5F;

bool IsKilledOutright(const Zombie& zombie, int damage) {
  // A damage of 100 kills at 100 HP but not at 101, and a zombie below 1 HP no longer counts.
  return zombie.HP >= 1 && zombie.HP <= damage && !zombie.Cap && zombie.Get<NavAgent>()->IsEnabled();
}

}  // namespace

bool BulletMgr::EarnsKillCamera(const ZombieEvent& relay, int damage, Vec3 point) {
  const Player& player = *Player::Ins();
  const Model& model = GameMgr::Ins()->model;
  if (player.GunType != GunType::Sniper || !player.arsenalInfo.IsSingleShot()) return false;
  // With a MaxZombie of 20 this passes from 17 kills on, that is, for the last three.
  if (relay.part != PlayerPart::Head || model.KillZombieCount + kLastZombies < model.MaxZombie) return false;
  const Ref<Zombie> zombie = relay.Owner().FindUpwards<Zombie>();
  return zombie && IsKilledOutright(*zombie, damage) &&
         Distance(point, CameraSetting::Ins()->Position()) >= kShortestShot;
}

void BulletMgr::StartKillCamera(Ref<ZombieEvent> relay, int damage, Vec3 point) {
  MainUI::Ins()->GameUI->SetLocalScale(kZero);
  ZombieMgr::Ins()->OnPause();
  const Vec3 muzzle = Player::Ins()->aimIK->pointer->Position();
  BulletTime& flight = *PoolManager::Ins()->Clone("Other", "BulletTime", muzzle, kNoRotation)->Get<BulletTime>();
  // The target must be set before the flight's Start, which would otherwise head for the point
  // under the crosshair.
  flight.target = point;
  flight.DieEvent.Connect(this, [this, relay, damage, point] { Wound(relay, damage, point); });
  bulletTimeCamera = flight.Cam;
  bulletTime = true;
}

// The handle is kept so that InitLevel can cancel the wait.
void BulletMgr::FinishBulletTime() { killCameraEnd = Run(DropKillCameraSoon()); }

Sequence BulletMgr::DropKillCameraSoon() {
  co_await Seconds(kLingerSeconds);
  DropKillCamera();
}

void BulletMgr::DropKillCamera() {
  // InitLevel also comes here when no kill camera is running.
  if (bulletTimeCamera) bulletTimeCamera->Destroy();
  bulletTimeCamera = nullptr;
  bulletTime = false;
}

void BulletMgr::DestoryBulletTime(float delayTime) {
  if (bulletTimeCamera) bulletTimeCamera->DestroyAfter(delayTime);
}

}  // namespace game
