#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Animator;
class Camera;
class Image;
}  // namespace engine

namespace game {

struct ZombieCharacter;

// What a zombie shows on the screen: a life bar once it is hurt, and arrows that lead to it.
class ZombieBase : public Component {
 public:
  void AddLifebar(float value);
  void InitArrows();

  virtual void Stop() { Die = true; }
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void HitStopMove(float /*seconds*/) {}

  int HP = 20;
  bool Die = false;
  const ZombieCharacter* zombieCharacter = nullptr;  // a row of the tables, which outlive it
  Ref<Object> lifebar;
  Ref<Animator> arrows;   // at the screen's edge
  Ref<Object> arrowsAIM;  // inside the scope

 protected:
  void Update() override;
  void ReturnLifebar();
  void ReturnArrows();

  Ref<Object> neckPart;

 private:
  void OnDestroy() override;
  void PlaceLifebar() const;
  void SetArrows();
  void SetScopeArrow(Vec3 viewport);
  void SetEdgeArrow(const Camera& camera, Vec3 viewport);

  bool arrowsAnimatorIsNoraml = false;
};

}  // namespace game
