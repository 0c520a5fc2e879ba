#pragma once

#include "game/foundation/catalogues/LevelCfg2.h"
#include "game/level/zombies/Legs.h"
#include "game/level/zombies/ZombieBase.h"
#include "game/level/zombies/ZombieEvent.h"

namespace engine {
class AudioSource;
}

namespace game {

class Barrier;
class ExplosiveBarrelScript;
class Foible;
class NPC;

// Whom a zombie goes for.
NAMED_ENUM(ZombieType, ToNPC, ToDefend, ToPlayer, None);

// Enters, chooses a target, walks to it and attacks it. Its object is named after its row of the zombie table.
class Zombie final : public ZombieBase {
 public:
  void Describe(Fields& fields) override;

  // Once, right after it has been placed and given its `npc`. One of normal birth waits for its wave.
  void Init(const ZombieInfo& zi, MoveType mt, StartMotionType smt, bool isNormalBirth);

  // Only stops it walking.
  void Stop() override { legs.Halt(); }
  void OnPause() override;
  void OnResume() override;
  void HitStopMove(float seconds) override;
  void ResumeMotion();
  void OnFailed() { ReturnLifebar(); }
  void EnableAudio(bool enable);

  void StartAttackWall(Barrier& barrier);
  void EatNPCOrPlayer(bool isNpc);

  void OnHit(PlayerPart part, int damage, bool hasFlyNum);
  // Takes hit points and nothing more; gives what is left.
  int OnHit(int damage);
  void OnHit_Electric(PlayerPart part, int damage);
  void DestoryFire();
  void Repel(int damage, float radius);
  void PlayeBehit(float time);
  void OnDie(PlayerPart part, Ref<ExplosiveBarrelScript> explisiveBarrel = {});

  static std::optional<Vec3> PointOnNavmesh(Vec3 position);

  int MaxHP = 0;
  int inWave = 1;
  ZombieType _ZombieType = ZombieType::None;
  Ref<NPC> npc;
  Ref<Object> Cap;  // the helmet, while it is on
  Ref<Object> Head;
  Ref<NavAgent> nAgent;  // disabled in the air and in death
  Ref<Foible> foibleUI;
  HitBoxes ZE;
  bool normalBirth = false;  // still waiting for its wave
  bool isStartGame = false;  // its entrance is over
  bool arrive = false;
  bool attackPlayer = false;  // from its first attack on the player until its death
  bool isBehit = false;       // staggered

 private:
  // What one of normal birth does while it waits; any other number has it stand.
  enum BirthAction { kWander, kLie, kFeed };

  void OnCreate() override;
  void Update() override;
  void OnClipEvent(std::string_view name) override;

  // Zombie.cpp: set-up and entrance.
  void InitHP();
  void ChooseTarget();
  void AimAtTarget();
  void TakeWaitingPose();
  void WaitForWave();
  void JoinWave();
  void StartGame();
  Sequence DelayStartGame(float seconds);
  void ChooseGait();
  Vec3 RandomRangePoint() const;
  Sequence Groan(int number, float delay);

  // ZombieMovement.cpp
  void Pursue();
  bool ReachTheEnd();
  void FollowTarget();
  bool CutPartialPath();
  void RefreshPath();
  void Jump();
  void Land();
  void LookAtTarget();
  void LoseTarget();
  bool IsHeld() const;
  Sequence HoldStill(float seconds);

  // ZombieAttack.cpp
  void Arrive();
  void PassDefendPoint();
  void AttackPlayer();
  void AttackNPC();
  void AttackWall();
  Sequence RepeatAttack();
  const char* AttackState() const;

  // ZombieDamage.cpp
  void ShowDamage(PlayerPart part, int damage) const;
  void LoseHead();
  void Flinch();
  void OnHitFoible(PlayerPart part, int damage);
  Sequence Stagger(float seconds);
  void CatchFire();
  void LeaveTheLiving();
  void Topple(PlayerPart part, Ref<ExplosiveBarrelScript> explosion, bool wasAlive);
  void Shatter();

  Legs legs;
  Ref<Animator> zombieAni;
  Ref<AudioSource> zombieAudioSource;

  ZombieInfo zombieInfo;  // its DelayTime is counted down
  MoveType moveType{};
  StartMotionType startMotionType{};
  std::string runName;  // the state that it moves in
  Vec3 StartPosition;

  Vec3 resultTarget;  // where it is heading
  float stopDistance = 0.5F;
  float calculateIntevalTime = 0;  // seconds since it looked for a path
  bool completeJumpDown = true;
  Ref<Barrier> _barrier;

  int shootLegDamage = 0;
  int _electricShockIndex = 1;
  std::vector<Ref<Object>> fireList;
  double timeOfDeath = 0;

  SequenceHandle groaning, starting, turning, attack, hitStop, stagger;
};

}  // namespace game
