/*
 * Equips the player's guns and props and passes aiming and reloading on to the gun in hand.
 * ChangeWeapon clears what belonged to the old gun, sets GunType, shows the new model and then
 * refreshes the rates, in that order, because the later steps read GunType and arsenalInfo.
 * LaunchProp covers the gun with a prop but leaves GunType alone, which is how the same gun can be
 * brought back afterwards. GunInHand is the single place that decides which gun object receives a
 * call.
 */
#include "game/combat/player/Player.h"

#include "engine/anim/Solvers.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/guns/HeavyMechineGun.h"
#include "game/combat/guns/Rifle.h"
#include "game/combat/guns/Shotgun.h"
#include "game/combat/guns/Sniper.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/combat/props/PropMgr.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/WeaponUI.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kFireClipSeconds = 0.2F;

bool FillsASlot(GunType type) { return type == GunType::Rifle || type == GunType::Sniper; }

// Kinds other than the rifle, the sniper and the pistol get 0.
float BaseReloadRate(GunType type) {
  if (FillsASlot(type)) return Tables().arsenalAssets.GetCurUseArsenalInfoLevel(type).reloadRate;
  return type == GunType::Pistol ? 1 : 0;
}

}  // namespace

void PlayerWeaponInfo::Describe(Fields& fields) {
  fields.Required("id", id).Required("weapon", weapon).Required("firePoint", firePoint);
  fields.Required("shellPoint", shellPoint).Required("particleSystem", particleSystem);
}

void Player::InitWeapons() {
  const ArsenalAssets& arsenal = Tables().arsenalAssets;
  arsenalInfo = arsenal.Row(arsenal.GetCurEquipedId(GunType::Rifle, 1));
  for (const PlayerWeaponInfo& info : allWeaponInfo) weaponDic.emplace(info.id, info);

  // Each pellet gets its own fire point, named from Fire1 upwards, under the shotgun's. A body
  // without that gun skips the setup.
  const PlayerWeaponInfo* scattergun = FindRow(weaponDic, IdOf(GunName::BenelliM4));
  if (!scattergun) return;
  for (int i = 0; i < kPellets; ++i)
    shotgunFirePointTrans[i] = NewObject(fmt::format("Fire{}", i + 1), scattergun->firePoint);
  shotgun->shellPoint = scattergun->shellPoint;
}

// Null when the gun in use for this kind has no entry on the body.
const PlayerWeaponInfo* Player::GetWeaponInfo(game::GunType gt) const {
  return FindRow(weaponDic, Tables().arsenalAssets.GetCurUseId(gt));
}

void Player::FreeArms() {
  // The reload ends before the state is cleared, so that it cannot carry on with a gun that is
  // being put away.
  reloadSequence.Stop();
  sniper->PutAway();
  if (!ArmsAreFree()) MainUI::Ins()->UpdateClipFillImg->SetActive(false);
  playerMotionType = PlayerMotionType::None;
}

void Player::HideWeapons() {
  for (const PlayerWeaponInfo& info : allWeaponInfo) info.weapon->SetActive(false);
}

void Player::InitCurGun(game::GunType gt) {
  FreeArms();
  // The gunner would stand between the camera and a mounted gun.
  SetPlayerEnable(gt != GunType::HeavyMachineGun);
  HideWeapons();
  // Has to come before the OnPlay calls, whose states are looked up in the controller that is set.
  playerMotionControl->SetAnimatorController(gt);
  if (gt == GunType::HeavyMachineGun) playerMotionControl->OnPlay("HeavyMachine");
  // These two have no model to show on the body, so arsenalInfo and resultGun keep the values of
  // the gun before.
  if (gt == GunType::Rocket || gt == GunType::HeavyMachineGun) return MainUI::Ins()->SetSight("");
  ShowGun(gt);
}

void Player::ShowGun(game::GunType gt) {
  // Set first: the model lookup, the skin and later the gun rates all go by this row.
  arsenalInfo = Tables().arsenalAssets.GetCurUseArsenalInfo(gt);
  const PlayerWeaponInfo& gun = Lookup(weaponDic, arsenalInfo.id, "weapon on the player's body");
  aimIK->pointer = gun.firePoint;
  resultGun = gun.weapon;
  // Reads the member, not the argument, so GunType must already hold the new kind, as ChangeWeapon
  // sees to.
  if (GunType == GunType::Rifle) {
    UpdateFireRate();
    refleFireParticle = gun.particleSystem;
  }
  resultGun->SetActive(true);
  SetSkin();
  MainUI::Ins()->SetSight(gun.id);
  if (FillsASlot(GunType)) playerMotionControl->OnPlay("zhunbei");
}

void Player::MountHeavyGun() {
  // Any earlier mounted gun goes first, so at most one is kept, and none when another kind is in
  // use. UpdateClip uses the pointer whenever the kind is HeavyMachineGun, so the gun must be
  // mounted by then.
  if (heavyMechineGun) heavyMechineGun->Owner().Destroy();
  heavyMechineGun = nullptr;
  if (GunType != GunType::HeavyMachineGun) return;
  heavyMechineGun = PoolManager::Ins()
                        ->Clone("Props", "HeavyMachineGun", Position(), Owner().Rotation(), Owner())
                        ->Get<HeavyMechineGun>();
  aimIK->pointer = heavyMechineGun->firePoint;
}

void Player::ChangeWeapon(game::GunType gt) {
  StopWeight();
  aimIK->weight = 0;
  CommonFireBtn::Ins()->fireDown = false;
  FreeArms();
  GunType = gt;
  // Reads and clears the flag in one step; the aiming pictures are hidden only if the player was
  // aiming.
  if (std::exchange(isAim, false)) {
    MainUI::Ins()->SetAimImg(false);
    MainUI::Ins()->ShowSniperAIM(false);
  }
  // FreeArms has set the motion to None, so this fades to standing.
  if (playerMoveControl->CurIsMoving()) playerMotionControl->BackEvent();
  InitCurGun(gt);
  // Last, because the reload speed is written to the animator and must reach the new controller.
  UpdateGunRates();
}

void Player::LaunchProp(PropType pt) {
  StopWeight();
  FreeArms();
  SetPlayerEnable(true);
  HideWeapons();
  playerMotionControl->SetAnimatorController(GunType::Prop);
  // Only the rocket is pointed by the aim solver; the other props leave the arms to their clips.
  aimIK->weight = pt == PropType::Rocket ? 1 : 0;
  if (pt == PropType::Grenade) playerMotionControl->OnPlay("GrendeAim");
  if (pt == PropType::Electric) playerMotionControl->OnPlay("ElectricAim");
  if (pt == PropType::Rocket) {
    playerMotionControl->OnPlay("RocketAim");
    aimIK->pointer = PropMgr::Ins()->rocketPoint;
  }
}

void Player::UpdateGunRates() {
  UpdateReloadRate();
  shotgun->fireRate = Tables().arsenalAssets.GetCurArsenalInfoLevel(arsenalInfo.id).fireRate;
}

void Player::UpdateReloadRate() {
  const float bonus = float(Tables().skinMgr.GetUseSkinInfo(arsenalInfo.id).ReloadRate) / 100;
  // The skin's bonus is a percentage: 20 turns a base rate of 1 into 1.2.
  playerMotionControl->SetFloat("BackfillSpeed", BaseReloadRate(GunType) * (1 + bonus));
}

void Player::UpdateFireRate() {
  const GameMgr& game = *GameMgr::Ins();
  if (game.model.GunType != GunType::Rifle) return;
  const float interval = BulletMgr::Ins()->rate * (1 - game.insideGameProperties.fireRate / 100);
  const bool oneKickAShot = Tables().arsenalAssets.GetCurUseArsenalInfo(GunType::Rifle).IsSingleShot();
  // Fits the firing clip into the time between shots: an interval of 0.16 s plays the 0.2 s clip
  // at 1.25. Other rifles keep the normal speed.
  playerMotionControl->SetFloat("AttackSpeed", oneKickAShot ? kFireClipSeconds / interval : 1);
}

void Player::SetSkin() {
  // The golden rifle keeps the look of its own model, and before the first ShowGun there is no
  // model to paint.
  if (!resultGun || arsenalInfo.id == IdOf(GunName::AK47_Gold)) return;
  CommonKit::SetWeaponSkin(resultGun->FindAllInTree<MeshRenderer>(), Tables().skinMgr.GetUseSkinID(arsenalInfo.id));
}

bool Player::GetHasBullet() const { return !MainUI::Ins()->weaponUI->CheckClipIsZero(); }

Ref<GunBase> Player::GunInHand() const {
  // Asked first, since the shotgun is not told apart by GunType. Kinds not listed here, such as
  // the pistol, give an empty reference, and the calls below then do nothing.
  if (HoldsShotgun()) return shotgun;
  if (GunType == GunType::Rifle) return rifle;
  if (GunType == GunType::Sniper) return sniper;
  return {};
}

void Player::OpenAim() {
  if (const Ref<GunBase> gun = GunInHand()) gun->OpenAim();
}

void Player::CloseAim() {
  if (const Ref<GunBase> gun = GunInHand()) gun->CloseAim();
}

void Player::OpenAimAnimator() {
  if (const Ref<GunBase> gun = GunInHand()) gun->OpenAimAnimator();
}

void Player::UpdateClip(bool hasBullet, bool clickReloadBtn) {
  if (const Ref<GunBase> gun = GunInHand()) gun->UpdateClip(hasBullet, clickReloadBtn);
  // The mounted gun is not among those GunInHand returns, so it is told separately.
  if (GunType == GunType::HeavyMachineGun) heavyMechineGun->UpdateClip(hasBullet);
}

void Player::StartReload(Sequence reload) {
  // One reload at a time: the old sequence is stopped before its handle is replaced.
  reloadSequence.Stop();
  reloadSequence = Run(std::move(reload));
}

}  // namespace game
