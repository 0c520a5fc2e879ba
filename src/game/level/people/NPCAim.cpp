/*
 * Turns people to face the player or, if armed, the nearest zombie, and fires their weapons. The
 * solvers share one target object, which UpdateLookatTarget moves to the nearest zombie, while
 * SetAim fades their weight in or out. The attack clip's event leads to AttackEvent, which strikes
 * the zombie, sends a tracer and turns again. The handles turning and aiming hold the running
 * sequences, so that a new one can stop the old.
 */
#include "game/level/people/NPC.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Solvers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/World.h"
#include "game/combat/guns/NPCBullet.h"
#include "game/combat/player/Player.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/level/zombies/EnemyKit.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kTurnsPerSecond = 3;
constexpr float kAimSeconds = 0.2F;
constexpr float kLookHeight = 1.8F;
constexpr float kHitHeight = 1.5F;
constexpr int kShotsPerClip = 8;
constexpr int kDamage = 50;

}  // namespace

void NPC::TakeUpArms() {
  lookAtTarget = NewObject("LookatTarget");
  solvers = Owner().FindAllInTree<Solver>();
  for (const Ref<Solver>& solver : solvers) solver->target = lookAtTarget;
  fireParticle = firePos->FindInTree<ParticleSystem>();
  Run(StartLookat());
}

void NPC::OnDisable() {
  // The target is an object of its own and has to be destroyed separately. Unarmed people have
  // none.
  if (lookAtTarget) lookAtTarget->Destroy();
}

// The level's zombies are placed after its people.
Sequence NPC::StartLookat() {
  co_await NextFrame();
  Turn();
}

void NPC::Turn() {
  turning.Stop();
  turning = Run(LookAtTarget());
}

Sequence NPC::LookAtTarget() {
  const Ref<Object> target = IsArmed() ? ZombieMgr::Ins()->GetNearCustomPoint(Position()) : Ref(Player::Ins()->Owner());
  // With no zombie about, the person keeps the present direction and the aim is not raised.
  if (!target) co_return;
  const Quat from = Owner().Rotation();
  // Worked out once, so a target that moves is followed only by the next Turn.
  const Quat to = LookRotation(Flat(target->Position() - Position()));
  SetAim(true);
  for (float t = 0; t <= 1;) {
    // At 60 frames a second t grows by 0.05, so a turn takes about a third of a second.
    t += kTurnsPerSecond * Time::Delta();
    Owner().SetRotation(Slerp(from, to, t));
    co_await NextFrame();
  }
}

void NPC::SetAim(bool raised) {
  // People without solvers stop here, as the sequence reads the first one.
  if (solvers.empty()) return;
  aiming.Stop();
  aiming = Run(SetIKPositionWeightLerp(raised));
}

Sequence NPC::SetIKPositionWeightLerp(bool isAdd) {
  // Starts from the present weight, so an aim broken off halfway is lowered in 0.1 seconds instead
  // of 0.2. Clamp01 ends on exactly 0 or 1, which the loop condition relies on.
  for (float weight = solvers.front()->weight; weight != (isAdd ? 1 : 0);) {
    weight = Clamp01(weight + (isAdd ? 1 : -1) * Time::Delta() / kAimSeconds);
    for (const Ref<Solver>& solver : solvers) solver->weight = weight;
    co_await NextFrame();
  }
}

void NPC::UpdateLookatTarget() {
  const Ref<Object> zombie = ZombieMgr::Ins()->GetNearCustomPoint(Position());
  if (zombie) lookAtTarget->SetPosition(zombie->Position() + kUp * kLookHeight);
  // AttackEvent starts the tracer from this position, the muzzle's place at the latest update.
  lastFirePosPosition = firePos->Position();
}

void NPC::AttackEvent() {
  Log::Info("AttackEvent");
  if (gunFireAudio && SettingInfo::Current().HasAudio) gunFireAudio->Play();
  // Eight events fire; the ninth resets the count and reloads instead. Events that find no zombie
  // count too.
  if (++fireCount > kShotsPerClip) {
    fireCount = 0;
    SetAim(false);
    return npcAni->CrossFade("reload", kFadeSeconds);
  }
  const Ref<Object> zombie = ZombieMgr::Ins()->GetNearCustomPoint(Position());
  if (!zombie) return;
  // The damage is dealt at once, without waiting for the tracer.
  zombie->Get<Zombie>()->OnHit(PlayerPart::Pelvis, kDamage, false);
  const Ref<Object> tracer = PoolManager::Ins()->Get("ArmamentBullet");
  tracer->SetPosition(lastFirePosPosition);
  tracer->Get<NPCBullet>()->Init(Direction(firePos->Position(), lookAtTarget->Position()),
                                 Distance(Position(), zombie->Position() + kUp * kHitHeight));
  fireParticle->Play();
  Turn();
}

}  // namespace game
