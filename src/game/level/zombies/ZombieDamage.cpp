/*
 * Turns hits into lost hit points, reactions and death. The three-argument OnHit() and
 * OnHit_Electric() pass the damage to the plain OnHit(), then go to OnDie() when no hit points are
 * left. OnDie() does the work of dying once, through LeaveTheLiving(), but later hits may still
 * reach Topple() and push the body. Big zombies die by an animation; the others are handed over to
 * physics.
 */
#include "game/level/zombies/Zombie.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/framework/Tween.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/foundation/catalogues/ZombieCharacterAssets.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/HeatShotCombo.h"
#include "game/hud/sights/Foible.h"
#include "game/level/GameMgr.h"
#include "game/level/obstacles/Barrier.h"
#include "game/level/obstacles/ExplosiveBarrelScript.h"
#include "game/level/zombies/EnemyKit.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kBurstDelay = 0.2F;
constexpr int kHipDamageToStagger = 500;
constexpr float kShockSeconds = 2;
constexpr float kEmberSeconds = 2;
constexpr float kRepelDistance = 5;
constexpr float kRepelSeconds = 0.3F;

constexpr int kDeathCries = 3;
constexpr float kCorpseSeconds = 5;
constexpr float kPushSeconds = 2;  // after its death, in which hits still move the body

// Newtons on each part.
constexpr float kBlastForce = 2000;
constexpr float kHeavyGunForce = 2000;
constexpr float kHeavyGunLift = 600;
constexpr float kBlastDepth = 2;  // metres below the explosion, so that bodies fly up
constexpr std::array kShatterHeights{1.2F, 1.1F, 1.0F};

// 0 for a part that does not burn.
float FlameScale(PlayerPart part) {
  if (part == PlayerPart::MiddleSpine) return 2;
  return part == PlayerPart::LeftElbow || part == PlayerPart::RightElbow || part == PlayerPart::Head ? 1 : 0;
}

Vec3 ShotForce(Vec3 away, PlayerPart struck, PlayerPart part) {
  const Player& player = *Player::Ins();
  if (player.GunType == GunType::HeavyMachineGun) return away * kHeavyGunForce + kUp * kHeavyGunLift;
  const auto force = float(struck == PlayerPart::Head ? player.arsenalInfo.headForce : player.arsenalInfo.force);
  // With a force of 100, the struck part gets 100 and the others 50.
  return away * (part == struck ? force : force / 2);
}

}  // namespace

void Zombie::OnHit(PlayerPart part, int damage, bool hasFlyNum) {
  if (part == PlayerPart::Head && Cap) {
    KnockOffCap(Cap, Owner());
    // The helmet takes the whole hit.
    damage = 0;
  }
  // Shown before the hit points drop, since ShowDamage() skips a zombie that has none; the killing
  // hit thus still gets its number.
  if (hasFlyNum) ShowDamage(part, damage);
  // A body goes on taking hits, so what belongs to the kill alone, the lost head and the burst,
  // hangs on this.
  const bool wasAlive = !Die;
  const bool survives = OnHit(damage) > 0;
  if (part == PlayerPart::Head && !survives) {
    if (wasAlive) LoseHead();
  } else if (damage != 0) {
    PlaySound("flesh_impact01");
  }
  OnHitFoible(part, damage);
  if (survives) return Flinch();
  OnDie(part);
  if (wasAlive && zombieCharacter->Explosion == 1) ExplosiveBarrelScript::LaunchAt(Position(), kBurstDelay);
}

int Zombie::OnHit(int damage) {
  HP -= damage;
  // A killing hit brings up no bar. With 20 points in full, a first hit of 5 fills it to 0.75.
  if (HP > 0) AddLifebar(float(HP) / float(MaxHP));
  return HP;
}

void Zombie::ShowDamage(PlayerPart part, int damage) const {
  if (damage <= 0 || HP <= 0) return;
  MainUI::Ins()->GetFlyBlood(GameMgr::WorldToScreenPoint(GetPartObj(ZE, part).Position(), false), part, damage);
}

void Zombie::LoseHead() {
  if (Head) std::exchange(Head, {})->Destroy();
  if (neckPart) {
    ZombieMgr::Ins()->NeckGushBlood(neckPart);
    BulletMgr::Ins()->GetHeadShot(neckPart->Position());
  }
  VarnholtGame::Instance().ExecuteCommand(HeadshootCommand());
  PlaySound("有点想爆头");
  PlaySound("抽到金币");
}

void Zombie::Flinch() {
  // A BeattackTime of 0 marks a kind that does not flinch.
  if (zombieCharacter->BeattackTime == 0 || !isStartGame || legs.IsAirborne()) return;
  zombieAni->SetInt("Hit", Random().Range(0, 2));
  zombieAni->Play("Hit");
  HitStopMove(zombieCharacter->BeattackTime);
}

void Zombie::OnHitFoible(PlayerPart part, int damage) {
  if (!foibleUI || isBehit || !IsHip(part)) return;
  shootLegDamage += damage;
  // Hits of 300 and 200 make 500, which is not yet enough; one more point staggers it. The excess
  // is dropped, and hits during a stagger do not count.
  if (shootLegDamage <= kHipDamageToStagger) return;
  shootLegDamage = 0;
  PlayeBehit(kStaggerSeconds);
}

// A stagger that is cut off does not run its closing steps; the new one sets isBehit again and
// carries them out in its place.
void Zombie::PlayeBehit(float time) {
  attack.Stop();
  stagger.Stop();
  stagger = Run(Stagger(time));
}

Sequence Zombie::Stagger(float seconds) {
  isBehit = true;
  Stop();
  zombieAni->CrossFade("shoushang", kFadeSeconds);
  MoveFoible(foibleUI, GetPartObj(ZE, PlayerPart::Head));
  co_await legs.Linger(seconds);
  MoveFoible(foibleUI, GetPartObj(ZE, PlayerPart::LeftKness));
  isBehit = false;
  LoseTarget();
}

void Zombie::OnHit_Electric(PlayerPart part, int damage) {
  // Flames catch even on a dead zombie or one still entering, though neither takes damage. The
  // test keeps a second set from being lit over the first.
  if (fireList.empty()) CatchFire();
  if (Die || !isStartGame) return;
  zombieAni->Play(fmt::format("ElectricShock{}", _electricShockIndex));
  HitStopMove(kShockSeconds);
  ShowDamage(part, damage);
  if (OnHit(damage) <= 0) OnDie(part);
}

void Zombie::CatchFire() {
  for (const Ref<ZombieEvent>& relay : ZE) {
    const float scale = FlameScale(relay->part);
    if (scale == 0) continue;
    const Ref<Object> fire = fireList.emplace_back(PoolManager::Ins()->Get("Props", "Fire"));
    fire->SetParent(relay->Owner(), Keep::Local);
    fire->SetLocal(kZero, kNoRotation, Vec3(scale));
    // DestoryFire() turns looping off before the flames go back to the pool, so it has to be
    // turned on again.
    fire->Get<ParticleSystem>()->SetLooping(true);
  }
}

void Zombie::DestoryFire() {
  // The list is emptied at once, so the zombie can catch fire anew while the old flames die down.
  for (const Ref<Object>& fire : std::exchange(fireList, {})) {
    fire->Get<ParticleSystem>()->SetLooping(false);
    PoolManager::Ins()->Save(fire, kEmberSeconds);
  }
}

void Zombie::Repel(int damage, float radius) {
  if (Distance(Position(), Player::Ins()->Position()) < radius) {
    // No further than it could walk, or it would end up inside a wall.
    const Vec3 goal = nAgent->Raycast(Position() + AwayFromPlayer(Owner()) * kRepelDistance);
    _barrier = {};
    arrive = false;
    // This may kill, and the agent is disabled in death, so the goal had to be found before it.
    OnHit(PlayerPart::Pelvis, damage, true);
    if (!legs.IsAirborne()) TweenPosition(Owner(), goal, kRepelSeconds);
    // Such a zombie gets no hit stop from Flinch(), so it is sent on from here.
    if (zombieCharacter->BeattackTime == 0) ResumeMotion();
    BulletMgr::Ins()->GetHitObj(true, GetPartObj(ZE, PlayerPart::MiddleSpine).Position());
  }
  // Stands outside the test of distance: a living big zombie staggers however far away it is.
  if (!Die && zombieCharacter->IsBig()) PlayeBehit(kStaggerSeconds);
}

void Zombie::OnDie(PlayerPart part, Ref<ExplosiveBarrelScript> explisiveBarrel) {
  HP = 0;
  attackPlayer = false;
  const bool wasAlive = !std::exchange(Die, true);
  if (wasAlive) LeaveTheLiving();
  // LeaveTheLiving() has set the time by now, so the killing hit passes the test. After a death at
  // 10 s, a hit at 11.5 s still pushes the body and one at 12 s does not.
  if (!zombieCharacter->IsBig() && Time::Now() < timeOfDeath + kPushSeconds) Topple(part, explisiveBarrel, wasAlive);
}

void Zombie::LeaveTheLiving() {
  timeOfDeath = Time::Now();
  npc = {};
  // A stagger or an attack still waiting would otherwise wake up and act on the dead zombie.
  StopSequences();
  legs.Remove();
  ReturnArrows();
  ReturnLifebar();
  ReturnFoible(foibleUI);
  if (zombieAudioSource) zombieAudioSource->Stop();
  if (const Ref<Object> arcs = Owner().FindChild("ElectricArcs")) arcs->Destroy();
  if (zombieCharacter->IsBig()) {
    zombieAni->speed = 1;
    zombieAni->CrossFade("die", kFadeSeconds);
  } else {
    // A running animator would hold the limbs against the physics that Topple() switches on.
    zombieAni->SetEnabled(false);
  }
  Owner().DestroyAfter(kCorpseSeconds);
  PlaySound(fmt::format("zombie_hurt_{}", Random().Range(1, kDeathCries + 1)));

  ZombieMgr& zombies = *ZombieMgr::Ins();
  zombies.CloneKey(Position());
  GameMgr::Ins()->UpdateZombie();
  zombies.DelayFlowBlood(Owner(), neckPart, false);
  // May bring on the next wave, if this was the last zombie of the current one.
  zombies.RemoveZombie(Owner(), false);
  MainUI::Ins()->HeadShotCombo->AddComboNum();
}

void Zombie::Topple(PlayerPart part, Ref<ExplosiveBarrelScript> explosion, bool wasAlive) {
  // A death with neither an explosion nor a part lets the body fall without a push.
  const bool shot = !explosion && part != PlayerPart::None;
  const bool shredded =
      shot && wasAlive && part != PlayerPart::Head && Player::Ins()->GunType == GunType::HeavyMachineGun;
  // Leaves before the parts are touched, as Shatter() destroys the whole object.
  if (shredded && Random().Chance(0.5F)) return Shatter();
  const Vec3 away = AwayFromPlayer(Owner());
  for (const Ref<ZombieEvent>& relay : ZE) {
    RigidBody& body = *relay->Get<RigidBody>();
    body.SetKinematic(false);
    if (shot) body.AddForce(ShotForce(away, part, relay->part));
    if (explosion)
      body.AddExplosionForce(kBlastForce, explosion->Position() - kUp * kBlastDepth, explosion->explosionRadius);
  }
}

void Zombie::Shatter() {
  for (const float height : kShatterHeights) BulletMgr::Ins()->GetHeadShot(Position() + kUp * height);
  Owner().Destroy();
}

}  // namespace game
