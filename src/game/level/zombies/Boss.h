#pragma once

#include "game/level/zombies/Legs.h"
#include "game/level/zombies/ZombieEvent.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class Foible;
struct ZombieCharacter;

// Walks to where the player stood as it entered, and attacks there. Its object is named after its row of the table.
class Boss final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnHit(PlayerPart part, int damage, bool hasFlyNum);
  void OnHit_Electric(PlayerPart /*part*/, int /*damage*/) {}  // it is immune
  void OnPause();
  void OnResume();

  int hp = 5000;
  int maxHP = 5000;
  bool isArrive = false;
  bool isBehit = false;  // staggered
  bool isDie = false;
  Ref<Object> cap;
  HitBoxes zombieEvents;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnClipEvent(std::string_view name) override;

  void InitHP();
  void WalkOn();
  void Jump();
  void Land();
  void OnTouch();
  void AttackPlayer();
  Sequence RepeatAttack(float time);
  Sequence PlayeBehit(float time);
  void Fall();

  Ref<Object> hpCanvas;
  Ref<Image> hpImg;
  Ref<Object> foiblePoint;  // none: it has no marker
  Ref<Foible> foibleUI;
  Ref<Animator> zombieAni;
  Legs legs;
  const ZombieCharacter* zombieCharacter = nullptr;
  Vec3 targetPosition;
  int shootLegDamage = 0;
  bool mayJump = true;
  SequenceHandle attack;
};

}  // namespace game
