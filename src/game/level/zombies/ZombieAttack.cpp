/*
 * Takes a zombie from reaching its target through the blows that follow. Arrive() ends the run of
 * one bound for the defend point, and otherwise starts eating or an attack state. AttackPlayer()
 * and AttackNPC() deal one blow and start RepeatAttack(), which waits and then plays the attack
 * again or gives up the target. `arrive` ties them together: once it is cleared, a blow does
 * nothing.
 */
#include "game/level/zombies/Zombie.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/foundation/catalogues/ZombieCharacterAssets.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/obstacles/Barrier.h"
#include "game/level/obstacles/DefendPoint.h"
#include "game/level/people/NPC.h"
#include "game/level/zombies/EnemyKit.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr int kRightOfWay = 0;

constexpr float kDefeatCameraSeconds = 0.8F;
constexpr float kDefeatViewDistance = 10;
constexpr float kDefeatPanelDelay = 1.5F;

}  // namespace

void Zombie::Arrive() {
  arrive = true;
  if (_ZombieType == ZombieType::ToDefend) return PassDefendPoint();
  if (ZombieMgr::Ins()->isPelvisPoint) {
    EatNPCOrPlayer(_ZombieType == ZombieType::ToNPC);
  } else {
    zombieAni->Play(AttackState());
    Stop();
    attackPlayer = _ZombieType == ZombieType::ToPlayer;
  }
  LookAtTarget();
}

const char* Zombie::AttackState() const { return _ZombieType == ZombieType::ToNPC ? "AttackNPC" : "AttackPlayer"; }

void Zombie::PassDefendPoint() {
  Die = true;
  Owner().Destroy();
  // EnterDefendPoint() stands first because it removes and counts the zombie whatever the outcome.
  // Lose() is reached only at the limit, and the panel appears only if it gives true.
  if (ZombieMgr::Ins()->EnterDefendPoint(Owner()) && GameMgr::Ins()->Lose(GameFailedType::ZombieRunAway)) {
    CameraSetting::Ins()->Failed(ZombieMgr::Ins()->defendPoint->Owner(), kDefeatCameraSeconds, false,
                                 kDefeatViewDistance);
    MainUI::Ins()->Failed(MainText("EnterMoreZombie"), kDefeatPanelDelay);
  }
  MainUI::Ins()->GetLittleTips(MainText("EnterZombie"), false, true);
}

// With `isNpc` true, `npc` must be set, as it is used here untested.
void Zombie::EatNPCOrPlayer(bool isNpc) {
  zombieAni->SetFloat("Stand", 1);
  zombieAni->CrossFade("Stand", kFadeSeconds);
  Stop();
  if (isNpc) {
    npc->EatSelf();
  } else {
    Player::Ins()->EatSelf();
  }
  if (!zombieAudioSource) return;
  groaning.Stop();
  zombieAudioSource->SetClip(AudioMgr::Ins()->GetAudioClip("僵尸 _ 僵尸吃东西 - Freesound"));
  zombieAudioSource->Play();
}

void Zombie::AttackPlayer() {
  if (!arrive) return;
  StrikePlayer(Owner(), *zombieCharacter);
  if (Player::Ins()->isDie) return ResumeMotion();
  attack.Stop();
  attack = Run(RepeatAttack());
}

void Zombie::AttackNPC() {
  if (!arrive) return;
  if (npc) npc->OnHit(*this);
  attack.Stop();
  attack = Run(RepeatAttack());
}

// Leads to at most one new attack; the next blow starts the sequence afresh. A player must still
// be within reach by ReachTheEnd(), while an NPC is not tested for that.
Sequence Zombie::RepeatAttack() {
  co_await legs.Linger(zombieCharacter->DamageRateIn(CurrentChapter()));
  if (_ZombieType == ZombieType::ToPlayer && Player::Ins()->isDie) co_return;
  if (arrive && (_ZombieType == ZombieType::ToNPC || ReachTheEnd())) {
    zombieAni->CrossFade(AttackState(), kFadeSeconds);
  } else {
    LoseTarget();
  }
}

void Zombie::StartAttackWall(Barrier& barrier) {
  if (!legs.IsWalking() || !isStartGame) return;
  nAgent->priority = kRightOfWay;
  Stop();
  zombieAni->Play("AttackWall");
  _barrier = barrier;
}

// An empty `_barrier`, as Repel() leaves it, sends the zombie on its way, unless a hit stop still
// holds it.
void Zombie::AttackWall() {
  if (_barrier) return _barrier->OnHit();
  if (!hitStop.IsRunning()) ResumeMotion();
}

}  // namespace game
