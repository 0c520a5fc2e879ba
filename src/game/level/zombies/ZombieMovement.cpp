#include "game/level/zombies/Zombie.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "game/level/obstacles/Barrier.h"
#include "game/level/people/NPC.h"
#include "game/level/zombies/EnemyKit.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kArrivalSlack = 0.1F;
constexpr float kHighestReach = 1.3F;
constexpr float kJumpDistance = 0.3F;  // from the end of its path
constexpr float kJumpUpSpeed = 4;
constexpr int kLandings = 3;
constexpr float kPathSeconds = 2;
constexpr int kUsualPriority = 50;

}  // namespace

void Zombie::Pursue() {
  const bool isStuck = CutPartialPath();
  if (ReachTheEnd()) return Arrive();
  if (isStuck || (nAgent->HasPath() && nAgent->RemainingDistance(kJumpDistance) < kJumpDistance)) return Jump();
  RefreshPath();
  legs.KeepUnstuck(resultTarget);
}

// With no way to its target, it walks straight at it as far as the ground goes. True when it is there already.
bool Zombie::CutPartialPath() {
  if (nAgent->Status() != PathStatus::Partial) return false;
  const Vec3 edge = nAgent->Raycast(resultTarget);
  nAgent->SetDestination(edge);
  return edge == Position();
}

bool Zombie::ReachTheEnd() {
  FollowTarget();
  Vec3 gap = resultTarget - Position();
  if (_ZombieType == ZombieType::ToNPC) gap.y = 0;
  return Length(gap) <= stopDistance + kArrivalSlack && std::abs(gap.y) < kHighestReach;
}

void Zombie::FollowTarget() {
  Vec3 target = resultTarget;
  if (_ZombieType == ZombieType::ToPlayer) target = ZombieMgr::Ins()->GetResultPosition(_ZombieType);
  if (_ZombieType == ZombieType::ToNPC && npc) target = npc->GetNpcPosition();
  if (std::exchange(resultTarget, target) != target && nAgent->Status() != PathStatus::Partial) {
    nAgent->SetDestination(target);
  }
}

void Zombie::RefreshPath() {
  calculateIntevalTime += Time::Delta();
  if (calculateIntevalTime <= kPathSeconds) return;
  calculateIntevalTime = 0;
  nAgent->SetPath(nAgent->FindPath(resultTarget));
}

void Zombie::Jump() {
  LookAtTarget();
  legs.Leap(resultTarget, kJumpUpSpeed);
  zombieAni->Play("Jump");
  completeJumpDown = false;
}

void Zombie::Land() {
  legs.Land(resultTarget);
  zombieAni->Play(fmt::format("JumpDown{}", Random().Range(1, kLandings + 1)));
}

void Zombie::LookAtTarget() {
  turning.Stop();
  turning = Run(legs.TurnTo(resultTarget));
}

// Also stands in for the closing event of an entrance or a landing that a blow has cut short.
void Zombie::ResumeMotion() {
  if (!nAgent->IsEnabled() || isBehit) return;
  if (_barrier) return zombieAni->CrossFade("AttackWall", kFadeSeconds);
  nAgent->priority = kUsualPriority;
  legs.Go();
  if (!std::exchange(completeJumpDown, true)) nAgent->SetDestination(resultTarget);
  if (isStartGame) {
    zombieAni->CrossFade(runName, kFadeSeconds);
  } else if (normalBirth) {
    if (zombieInfo.NormalBirthAction == kFeed) zombieAni->CrossFade("bite", kFadeSeconds);
  } else if (!starting.IsRunning()) {
    starting = Run(DelayStartGame(0));
  }
}

// Whether something is under way whose own end will set it going.
bool Zombie::IsHeld() const {
  return hitStop.IsRunning() || isBehit || attack.IsRunning() || _barrier || !completeJumpDown;
}

void Zombie::OnPause() {
  legs.SetPaused(true);
  zombieAni->speed = 0;
}

void Zombie::OnResume() {
  legs.SetPaused(false);
  zombieAni->speed = 1;
  // One that stood over a body looks for its target anew.
  if (arrive && !IsHeld()) {
    legs.Go();
    if (!ReachTheEnd()) LoseTarget();
  }
}

void Zombie::LoseTarget() {
  arrive = false;
  ResumeMotion();
}

void Zombie::HitStopMove(float seconds) {
  hitStop.Stop();
  attack.Stop();
  legs.Halt();
  hitStop = Run(HoldStill(seconds));
}

Sequence Zombie::HoldStill(float seconds) {
  co_await legs.Linger(seconds);
  if (isBehit) co_return;
  if (arrive) {
    zombieAni->CrossFade(AttackState(), kFadeSeconds);
  } else {
    ResumeMotion();
  }
}

}  // namespace game
