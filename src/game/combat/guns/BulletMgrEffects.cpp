/*
 * Makes shots visible and audible with pooled objects and sounds. Blood, impacts, head bursts and
 * shells are booked back into their pool as soon as they are placed, so callers need not release
 * them; bullets return themselves at the end of their flight. FireBullet runs ShowBullet and then
 * PlayShot, while the effects are also called for from Strike, FireRifle and Bullet::Land.
 */
#include "game/combat/guns/Bullet.h"

#include "engine/core/Random.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

// Seconds until an effect returns to its pool.
constexpr float kBloodSeconds = 6;
constexpr float kImpactSeconds = 20;
constexpr float kShellSeconds = 2;
constexpr float kHeadBurstSeconds = 2;

constexpr Vec3 kImpactScale{0.599F};
constexpr Vec3 kHeavyImpactScale{0.799F};
constexpr Vec3 kBulletScale{0.005F, 0.005F, 0.012F};
constexpr Vec3 kLargeBulletScale = kBulletScale * 2.0F;

constexpr float kImpactHeardWithin = 10;  // metres
constexpr float kShellFallSeconds = 1;
constexpr int kShellSounds = 5;

// The shotgun and the mounted guns play their own.
constexpr std::pair<GunName, const char*> kShotSounds[] = {{GunName::MP5, "手枪1"},    {GunName::M416, "冲锋枪2"},
                                                           {GunName::AK47, "冲锋枪2"}, {GunName::AK47_Gold, "冲锋枪2"},
                                                           {GunName::KAR98K, "狙击1"}, {GunName::DragunovSVD, "狙击1"},
                                                           {GunName::M24, "狙击2"}};

float AnyYaw() { return float(Random().Range(0, 360)); }

void Vibrate(GunType type) {
  if (type == GunType::Rifle) Vibrator::Play(Vibration::SoftImpact);
  if (type == GunType::Sniper || type == GunType::Pistol) Vibrator::Play(Vibration::MediumImpact);
}

}  // namespace

void BulletMgr::ShowBullet(Ref<Object> firePoint) {
  const Player& player = *Player::Ins();
  if (player.GunType == GunType::Sniper) {
    const Vec3 eye = CameraSetting::Ins()->MainCamera->Position();
    // Starts at the camera rather than at the gun, and passes no fire point, so that Bullet aims
    // at the point under the crosshair.
    return PoolManager::Ins()->Get("SniperBullet")->Get<Bullet>()->Init("SniperBullet", eye, GunType::Sniper, {});
  }
  const Ref<Object> bullet = PoolManager::Ins()->Get("Bullet");
  // Set at each use, because the pooled object may still have the scale of a different kind of
  // shot.
  bullet->SetLocalScale(firePoint ? kLargeBulletScale : kBulletScale);
  // Every gun but the sniper passes Rifle here, since Bullet::Update returns only bullets of that
  // type to the pool.
  bullet->Get<Bullet>()->Init("Bullet", player.lastFirePoint, GunType::Rifle, firePoint);
}

void BulletMgr::PlayShot() {
  const Player& player = *Player::Ins();
  for (const auto& [gun, sound] : kShotSounds) {
    // Matched by the id of the player's current gun; one that is not in the table adds no sound
    // here. The heavy machine gun is ruled out by type, as arsenalInfo may still describe a gun
    // from the table.
    if (player.GunType != GunType::HeavyMachineGun && IdOf(gun) == player.arsenalInfo.id) PlaySound(sound);
  }
  // Delayed by a second, for the time that the ejected shell takes to fall.
  Run(AudioMgr::Ins()->DelayOnPlay(fmt::format("casing-sound-{}", 1 + Random().Range(0, kShellSounds)),
                                   kShellFallSeconds));
  if (SettingInfo::Current().HasVicration) Vibrate(player.GunType);
}

// The effect returned is the caller's to scale or turn, but only until `seconds` are over and the
// pool takes it back.
Ref<Object> BulletMgr::PlaceEffect(const std::string& pool, Vec3 point, float yaw, float seconds) {
  const Ref<Object> effect = PoolManager::Ins()->Get(pool);
  // The parent is set first, so that the world position and angles set after it hold wherever that
  // parent stands.
  effect->SetParent(Owner());
  effect->SetPosition(point);
  effect->SetEulerAngles({0, yaw, 0});
  PoolManager::Ins()->Save(effect, seconds);
  return effect;
}

Ref<Object> BulletMgr::GetHitObj(bool isBlood, Vec3 point) {
  // Blood leaves here with the scale it came with and without a sound; the rest applies to impacts
  // only.
  if (isBlood) return PlaceEffect("Blood", point, AnyYaw(), kBloodSeconds);
  const Ref<Object> impact = PlaceEffect("Hit", point, 0, kImpactSeconds);
  // Impacts share one pool between all guns, so the size has to be set each time and not just for
  // the heavy machine gun.
  impact->SetLocalScale(Player::Ins()->GunType == GunType::HeavyMachineGun ? kHeavyImpactScale : kImpactScale);
  AudioMgr::Ins()->OnPlay3D("dirt_impact04", point, kImpactHeardWithin);
  return impact;
}

// The turn has to come after GetHitObj, which sets the angles itself; done earlier, it would be
// lost and the mark would not follow the surface.
void BulletMgr::ShowImpact(const RayHit& hit) { GetHitObj(false, hit.point)->SetRotation(LookRotation(hit.normal)); }

void BulletMgr::GetHeadShot(Vec3 position) { PlaceEffect("HeadShot", position, AnyYaw(), kHeadBurstSeconds); }

void BulletMgr::GetShell(Vec3 pos, Quat rot, Vec3 scale) {
  const Ref<Object> shell = PoolManager::Ins()->Get("BulletShell");
  shell->SetLocal(pos, rot, scale);
  PoolManager::Ins()->Save(shell, kShellSeconds);
}

}  // namespace game
