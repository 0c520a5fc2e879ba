/*
 * Runs a boss from its entrance to its death. It stands through its show clip until a clip event
 * sets it walking; Update then steers it to the target, or lets it leap where the path ends short.
 * Once it has arrived, clip events and a timed sequence keep its attacks going in turn. Hits come
 * in through the relays in its tree and may stagger it, cost it its cap or kill it. Movement goes
 * through Legs, which also carries the pause.
 */
#include "game/level/zombies/Boss.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/combat/player/Player.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/sights/Foible.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/EnemyKit.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kReach = 3;
constexpr float kBossJumpDistance = 1;  // from the end of its path
constexpr float kBossJumpUpSpeed = 9;
constexpr float kFooting = 1;  // a touch ends a leap only this near the ground
constexpr int kBossStaggerDamage = 100;
constexpr float kShareToLoseCap = 0.2F;

}  // namespace

REGISTER_COMPONENT(Boss);

void Boss::Describe(Fields& fields) {
  fields.Required("hpCanvas", hpCanvas).Required("hpImg", hpImg)("cap", cap)("foiblePoint", foiblePoint);
}

void Boss::OnCreate() {
  legs.Attach(Owner());
  legs.box->triggerEntered.Connect(this, &Boss::OnTouch);
  zombieAni = Get<Animator>();
  zombieEvents = Owner().FindAllInTree<ZombieEvent>();
  for (const Ref<ZombieEvent>& relay : zombieEvents) relay->HitEvent.Connect(this, &Boss::OnHit);
  hpCanvas->SetActive(false);
}

void Boss::Start() {
  if (foiblePoint) foibleUI = ShowFoible(foiblePoint);
  // Comes before the speed is set, because it looks up the row that the speed is read from.
  InitHP();
  targetPosition = Player::Ins()->Position();
  legs.agent->speed = zombieCharacter->MoveSpeed;
  legs.Halt();
  zombieAni->Play("show");
  PlaySound("BossRoar");
}

void Boss::InitHP() {
  zombieCharacter = &Tables().zombieCharacterAssets.Row(Name());
  hp = maxHP = zombieCharacter->HpIn(CurrentChapter());
}

void Boss::OnClipEvent(std::string_view name) {
  // Events during a stagger are dropped, so PlayeBehit has to restart the walk or the attack
  // itself.
  if (isDie || isBehit) return;
  if (name == "ClambStartGameEvent" || name == "JumpDownEvent") WalkOn();
  if (name == "AttackPlayer") AttackPlayer();
}

void Boss::WalkOn() {
  // The agent is off in the air. The event of the landing clip calls this again.
  if (legs.IsAirborne()) return;
  legs.agent->SetDestination(targetPosition);
  legs.Go();
  zombieAni->CrossFade("walk", kFadeSeconds);
}

void Boss::Update() {
  if (isArrive || isDie) return;
  // Must come before the check for walking, which is false throughout a leap.
  if (legs.HasLanded()) Land();
  if (!legs.IsWalking()) return;
  if (Length(Flat(targetPosition - Position())) <= kReach) {
    // Never cleared, so from here on the boss stays put and Update does nothing more.
    isArrive = true;
    legs.Halt();
    Run(legs.TurnTo(targetPosition));
    zombieAni->Play("atk");
  } else if (mayJump && legs.agent->HasPath() && legs.agent->RemainingDistance(kBossJumpDistance) < kBossJumpDistance) {
    Jump();
  } else {
    legs.KeepUnstuck(targetPosition);
  }
}

void Boss::Jump() {
  Run(legs.TurnTo(targetPosition));
  legs.Leap({targetPosition.x, Position().y, targetPosition.z}, kBossJumpUpSpeed);
  zombieAni->Play("Jump");
}

void Boss::Land() {
  legs.Land(targetPosition);
  zombieAni->Play("JumpDown");
}

void Boss::OnTouch() {
  if (!legs.IsFalling() || !Navigation::NearestPoint(Position(), kFooting)) return;
  // After a landing by touch it does not leap again; one that Update notices leaves further leaps
  // open.
  mayJump = false;
  Land();
}

void Boss::AttackPlayer() {
  StrikePlayer(Owner(), *zombieCharacter);
  // The attack clip raises the event that leads here, and this queues the next clip, so the two
  // keep each other going. The handle lets a stagger break the chain.
  attack = Run(RepeatAttack(zombieCharacter->DamageRateIn(CurrentChapter())));
}

Sequence Boss::RepeatAttack(float time) {
  co_await legs.Linger(time);
  zombieAni->CrossFade("atk", kFadeSeconds);
}

void Boss::OnHit(PlayerPart part, int damage, bool hasFlyNum) {
  if (isDie) return;
  hp -= damage;
  if (hasFlyNum && !isBehit && IsHip(part)) shootLegDamage += damage;
  // Two hits of 60 on the hips do it: 60 is not enough, 120 is, and the count starts again at 0.
  // Hits during a stagger do not count.
  if (shootLegDamage > kBossStaggerDamage) {
    shootLegDamage = 0;
    Run(PlayeBehit(kStaggerSeconds));
  }
  hpCanvas->SetActive(hp > 0);
  hpImg->fill = float(hp) / float(maxHP);
  // With 5000 at full health the cap goes below 1000. KnockOffCap empties the handle, so this
  // happens once.
  if (cap && hpImg->fill < kShareToLoseCap) KnockOffCap(cap, Owner());
  if (hp <= 0) Fall();
}

Sequence Boss::PlayeBehit(float time) {
  attack.Stop();
  isBehit = true;
  legs.Halt();
  zombieAni->CrossFade("behit", kFadeSeconds);
  MoveFoible(foibleUI, GetPartObj(zombieEvents, PlayerPart::Head));
  co_await legs.Linger(time);
  MoveFoible(foibleUI, foiblePoint);
  isBehit = false;
  if (isArrive) {
    zombieAni->CrossFade("atk", kFadeSeconds);
  } else {
    WalkOn();
  }
}

void Boss::Fall() {
  isDie = true;
  // Ends a running stagger or attack wait, which would otherwise fade out of the death clip later.
  StopSequences();
  legs.Remove();
  ReturnFoible(foibleUI);
  zombieAni->speed = 1;
  zombieAni->CrossFade("die", kFadeSeconds);
  GameMgr::Ins()->UpdateZombie();
  ZombieMgr::Ins()->RemoveZombie(Owner(), true);
}

void Boss::OnPause() {
  legs.SetPaused(true);
  zombieAni->speed = 0;
}

void Boss::OnResume() {
  legs.SetPaused(false);
  zombieAni->speed = 1;
}

}  // namespace game
