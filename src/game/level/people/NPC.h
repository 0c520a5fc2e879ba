#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/catalogues/LevelCfg2.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class NavAgent;
class ParticleSystem;
class RigidBody;
class Solver;
}  // namespace engine

namespace game {

class Zombie;

NAMED_ENUM(NpcAttackType, None, Pistol, Rifle);

// A civilian to protect, or an armed ally. Either may walk a route, and its death loses the level.
class NPC final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(const game::NPCInfo& info);
  // Rebuilds NPCInfo from the object and the NpcPoints below it.
  void GetEditorNpcInfo();

  void OnHit(Zombie& zombie);
  void OnHit(Ref<Object> /*part*/) {}  // shots do no harm
  void EatSelf();
  void Revive();
  void OnPause();
  void OnResume();
  Vec3 GetNpcPosition() const { return Position(); }
  Ref<Object> GetRandomPart() const;

  game::NPCInfo NPCInfo;
  float hp = 10;

 private:
  struct Route {
    bool moveing = false;            // there are points left
    bool countDownComplete = false;  // on its way, rather than waiting
    std::size_t moveIndex = 0;
    Vec3 targetPoint;
    float delayTime = 0;
  };
  struct Breather {
    bool panted = false;
    bool panting = false;
    float npcPantTimer = 0;
    float pantDistance = 0;  // from its point
  };

  void Update() override;
  void OnDisable() override;
  void OnClipEvent(std::string_view name) override;

  // NPC.cpp
  bool IsArmed() const { return npcAttackType != NpcAttackType::None; }
  void Walk();
  bool HasArrived() const;
  void CatchBreath();
  void TakePoint(std::size_t index);
  void SetMove() { TakePoint(route.moveIndex + 1); }
  void ResumeMove();
  void StandStill();
  void RecoverOnceSafe();
  void SetRagdoll(bool on);
  void Failed();

  // NPCAim.cpp
  void TakeUpArms();
  Sequence StartLookat();
  void Turn();
  Sequence LookAtTarget();
  void SetAim(bool raised);
  Sequence SetIKPositionWeightLerp(bool isAdd);
  void UpdateLookatTarget();
  void AttackEvent();

  std::vector<Ref<Object>> NPCPart;
  Ref<ParticleSystem> HelpParticle;
  Ref<Object> canvas;
  Ref<Image> hpFill;
  Ref<Animator> npcAni;
  Ref<NavAgent> nav;
  std::vector<Ref<RigidBody>> rigs;
  std::vector<Vec3> restPositions;  // of the rigs
  std::vector<Ref<Object>> feedingEffects;

  Route route;
  Breather breather;
  float _maxHP = 0;
  std::vector<Ref<Zombie>> attackNpcZombieList;
  int helpCount = 0;

  NpcAttackType npcAttackType = NpcAttackType::None;
  Ref<Object> firePos;
  Ref<AudioSource> gunFireAudio;
  Ref<ParticleSystem> fireParticle;
  std::vector<Ref<Solver>> solvers;
  Ref<Object> lookAtTarget;
  Vec3 lastFirePosPosition;
  int fireCount = 0;
  SequenceHandle turning, aiming;
};

}  // namespace game
