/*
 * Times the automatic rifles and works out what each shot does. Update calls FireRifle at the set
 * rate; FireBullet casts the ray, lets Strike act on what it met, and then shows and sounds the
 * shot unless the kill camera took it over. A sniper's damage to zombies and its marks on scenery
 * are left to the flying Bullet. InitLevel must have run for the gun in hand, since the headshot
 * factor and the gun's data come from it.
 */
#include "game/combat/guns/BulletMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/Rifle.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/level/GameMgr.h"
#include "game/level/obstacles/ExplosiveBarrelScript.h"
#include "game/level/people/NPC.h"
#include "game/level/zombies/ZombieEvent.h"

namespace game {
namespace {

constexpr Vec3 kShellScale{0.2F};
constexpr float kBarrelFuseSeconds = 0.2F;
constexpr int kKillsEverything = 0;   // as an explosion's damage
constexpr float kMetalImpulse = 500;  // N s
constexpr float kKickSpentAt = 0.5F;  // of the fire animation

bool HoldsAutomaticRifle() {
  const Player& player = *Player::Ins();
  return player.GunType == GunType::Rifle && !player.HoldsShotgun() && !MainUI::Ins()->propUI->IsProp();
}

bool Holds(GunType type) { return Player::Ins()->GunType == type; }

// Restarts the animation only when it is past its middle: at 0.3 it plays on, at 0.6 it begins
// again. Rapid shots would otherwise hold it in its first frames.
void Kick(PlayerMotionControl& motion) {
  const auto state = motion.GetCurrentAnimatorStateInfo();
  if (!state.IsName("attack") || state.normalizedTime > kKickSpentAt) motion.OnPlay("attack", 0, 0);
}

}  // namespace

REGISTER_COMPONENT(BulletMgr);

void BulletMgr::InitLevel(const Model& model) {
  // Stopped first, or a wait left over from the last level could later drop a kill camera started
  // in this one.
  killCameraEnd.Stop();
  DropKillCamera();
  UpdateFireRate();
  headshot = model.HeadshotDamage;
  arsenalInfo = Tables().arsenalAssets.GetCurUseArsenalInfo(model.GunType);
}

void BulletMgr::UpdateFireRate() {
  if (GameMgr::Ins()->model.GunType != GunType::Rifle) return;
  const ArsenalAssets& arsenal = Tables().arsenalAssets;
  const SkinInfo& skin = Tables().skinMgr.GetUseSkinInfo(arsenal.GetCurUseId(GunType::Rifle));
  // RateFire is a percentage off the interval: 0.2 s with a RateFire of 25 becomes 0.15 s.
  rate = arsenal.GetCurUseArsenalInfoLevel(GunType::Rifle).fireRate * (1 - float(skin.RateFire) / 100);
}

void BulletMgr::Update() {
  if (!GameMgr::Ins()->IsPlaying() || !HoldsAutomaticRifle()) return;
  timer += Time::Delta();
  if (!CommonFireBtn::Ins()->fireDown || !*CameraSetting::isFire) {
    // Held at zero while the button is up or isFire is false, so the first shot comes one full
    // interval after the press.
    timer = 0;
  } else if (GameMgr::Ins()->model.bulletCount > 0 && timer >= rate) {
    FireRifle();
  }
}

void BulletMgr::FireRifle() {
  Player& player = *Player::Ins();
  Kick(*player.playerMotionControl);
  MainUI::Ins()->SetSightOffset(kSightKick);
  FireBullet();
  GameMgr::Ins()->UpdateBullet();
  CameraSetting::Ins()->GunShake();
  player.rifle->RifleFire();
  timer = TimeOverdue(timer, rate);
  const Object& port = *player.GetWeaponInfo(GunType::Rifle)->shellPoint;
  GetShell(port.Position(), port.Rotation(), kShellScale);
}

void BulletMgr::FireBullet(Ref<Object> firePoint) {
  // The heavy machine gun fires without regard to isFire or to the player's bullets.
  if (!Holds(GunType::HeavyMachineGun)) {
    if (!*CameraSetting::isFire) return;
    if (!Player::Ins()->GetHasBullet()) return Log::Info("没子弹");
  }
  const RayHit hit = firePoint ? GameMgr::GetRayHit(*firePoint) : GameMgr::GetRayHit();
  // A miss still shows its bullet and is heard. A fire point alone does not make a pellet: without
  // a shotgun in hand, the shot keeps its full damage.
  if (hit && !Strike(hit, firePoint && Player::Ins()->HoldsShotgun())) return;
  ShowBullet(firePoint);
  PlayShot();
}

int BulletMgr::DamageTo(const ZombieEvent& relay) const {
  const int damage = GameMgr::Ins()->model.Damage;
  // The fraction is cut off: 25 with a factor of 1.5 gives 37.
  return relay.part == PlayerPart::Head ? int(float(damage) * headshot) : damage;
}

bool BulletMgr::Strike(const RayHit& hit, bool isPellet) {
  if (const Ref<ZombieEvent> relay = hit.object->Find<ZombieEvent>()) {
    const int damage = DamageTo(*relay) / (isPellet ? Player::kPellets : 1);
    // Asked before any damage is dealt, because the kill camera deals it at the end of its flight.
    if (EarnsKillCamera(*relay, damage, hit.point)) {
      StartKillCamera(relay, damage, hit.point);
      return false;
    }
    // A sniper's hit is dealt by Bullet::Land on arrival; wounding here as well would count it
    // twice.
    if (!Holds(GunType::Sniper)) Wound(relay, damage, hit.point);
  } else if (const Ref<NPC> civilian = hit.object->FindUpwards<NPC>()) {
    civilian->OnHit(hit.object);
    GetHitObj(true, hit.point);
  } else if (const Ref<ExplosiveBarrelScript> barrel = hit.object->FindUpwards<ExplosiveBarrelScript>()) {
    barrel->LaunchExplosive(kBarrelFuseSeconds, kKillsEverything);
  } else {
    StrikeScenery(hit);
  }
  return true;
}

void BulletMgr::Wound(Ref<ZombieEvent> relay, int damage, Vec3 point) {
  // The kill camera calls this only when its flight ends, so the relay is tested again here. The
  // blood is shown either way.
  if (relay) relay->ExecuteHit(damage, true);
  GetHitObj(true, point);
}

void BulletMgr::StrikeScenery(const RayHit& hit) {
  // Bullet::Land shows the sniper's impact when the bullet gets there.
  if (!Holds(GunType::Sniper)) ShowImpact(hit);
  if (const Ref<RigidBody> body = hit.collider->Body(); body && hit.object->tag == "Metal") {
    // Pushes away from the player, whatever point was struck. A body of 50 kg gains 500 / 50 = 10
    // m/s.
    body->AddImpulse(Direction(Player::Ins()->Position(), hit.object->Position()) * kMetalImpulse);
  }
}

}  // namespace game
