/*
 * Drives the guns on a stand. Each frame of play turns the head to the aim point, and holding the
 * fire button builds up time until a shot is due. A shot scatters the fire point, sends a bullet
 * through BulletMgr and tells GameMgr, after which AfterShot lets a gun add its own effect.
 * UpdateClip answers an empty clip by setting the player's Reload state, which holds back further
 * shots until the Reload sequence has filled the model and set the state to None.
 */
#include "game/combat/guns/HeavyMechineGun.h"

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/guns/GunBase.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/level/GameMgr.h"
#include "game/level/obstacles/ExplosiveBarrelScript.h"

namespace game {
namespace {

constexpr float kSpread = 0.5F;  // degrees
constexpr Vec3 kHeavyShellScale{0.4F};
constexpr float kReloadSeconds = 1;
constexpr float kBlastSeconds = 3;
constexpr int kBlastPercent = 30;  // of a round's damage

const PropInfo& Stats() { return Tables().propAssets.GetCurPropInfo(PropType::HeavyGun); }

Sequence Reload() {
  Model& model = GameMgr::Ins()->model;
  AnnounceReload();
  co_await NextFrame();
  if (model.AllKilled()) co_return;
  // Time is added only after the wait for play, so a pause freezes the bar. A frame of 0.02 s adds
  // 0.02 at a reload time of 1 s, and the last step may pass UpdateClip slightly more than 1.
  for (float progress = 0; progress < 1;) {
    co_await Until([] { return GameMgr::Ins()->IsPlaying(); });
    progress += Time::Delta() / kReloadSeconds;
    MainUI::Ins()->UpdateClip(progress);
  }
  model.bulletCount = model.MaxBulletCount;
  MainUI::Ins()->UpdateRifleClip(model);
  // Until this line ArmsAreFree() is false, which is what stops Update from shooting during the
  // reload.
  Player::Ins()->playerMotionType = PlayerMotionType::None;
  MainUI::Ins()->ShowRifleInfo(true);
}

}  // namespace

REGISTER_COMPONENT(Gatling);
REGISTER_COMPONENT(HeavyMechineGun);

void MountedGun::Describe(Fields& fields) {
  fields.Required("gunHead", gunHead).Required("firePoint", firePoint).Required("particle", particle);
  fields.Required("shellPoint", shellPoint)("lookatSight", lookatSight);
}

void MountedGun::Start() {
  animator = Get<Animator>();
  // The table's rate replaces the default of the field.
  fireRote = Stats().fireRate;
  MainUI::Ins()->ShowRifleInfo(true);
}

void MountedGun::Update() {
  if (!GameMgr::Ins()->IsPlaying()) return;
  TurnHead();
  if (!CommonFireBtn::Ins()->fireDown) return;
  // The time is kept when the button is released, so short presses add up: at 0.2 s between shots,
  // two presses of 0.15 s fire during the second. It also grows during a reload, so a button still
  // held then fires as soon as the arms are free.
  timer += Time::Delta();
  if (timer <= fireRote || !Player::Ins()->ArmsAreFree()) return;
  timer = TimeOverdue(timer, fireRote);
  Shoot();
  AfterShot();
}

void MountedGun::TurnHead() {
  if (!lookatSight) return gunHead->SetLocalRotation(kNoRotation);
  gunHead->LookAt(GameMgr::GetRayPoint());
}

void MountedGun::Shoot() {
  // Must come before FireBullet, which is handed the same object, so that this round leaves with
  // the deviation.
  Scatter(*firePoint, kSpread);
  particle->Play();
  animator->PlayFrom("HeavyMachineGun");
  BulletMgr::Ins()->FireBullet(firePoint);
  GameMgr::Ins()->UpdateBullet();
  MainUI::Ins()->SetSightOffset(kSightKick);
  CameraSetting::Ins()->HeavyMechineShake();
  PlaySound("PlasmaRifle_1p_01");
  BulletMgr::Ins()->GetShell(shellPoint->Position(), shellPoint->Rotation(), kHeavyShellScale);
}

void MountedGun::UpdateClip(bool hasBullet) {
  if (hasBullet) return;
  Player& player = *Player::Ins();
  player.playerMotionType = PlayerMotionType::Reload;
  player.playerMotionControl->OnPlay("reload");
  player.StartReload(Reload());
}

void HeavyMechineGun::AfterShot() {
  const Ref<Object> blast = PoolManager::Ins()->Get("Props", "HeavyMachine_Explosive");
  blast->SetPosition(GameMgr::GetRayPoint());
  // The multiplication has to come first, because kBlastPercent / 100 alone is 0 in whole numbers.
  // A damage of 50 gives a blast of 15.
  blast->Get<ExplosiveBarrelScript>()->LaunchExplosive(0, Stats().damage * kBlastPercent / 100);
  PoolManager::Ins()->Save(blast, kBlastSeconds);
}

}  // namespace game
