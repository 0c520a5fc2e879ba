#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

// A gun on a stand. It follows the crosshair and fires for as long as the button is held, without a sight.
class MountedGun : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateClip(bool hasBullet);

  Ref<Object> firePoint;

 private:
  virtual void AfterShot() {}
  void Start() override;
  void Update() override;
  void TurnHead();
  void Shoot();

  Ref<Object> gunHead;
  Ref<ParticleSystem> particle;
  Ref<Object> shellPoint;
  Ref<Animator> animator;
  bool lookatSight = true;
  float timer = 0;        // seconds of holding since the last shot
  float fireRote = 0.2F;  // seconds between shots
};

class Gatling final : public MountedGun {};

// Its rounds explode.
class HeavyMechineGun final : public MountedGun {
  void AfterShot() override;
};

}  // namespace game
