#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/foundation/Types.h"

namespace engine {
class Collider;
}

namespace game {

// On barrels, and on the object of every other explosion.
class ExplosiveBarrelScript final : public Component {
 public:
  // For a zombie that bursts: kills all around it after the delay.
  static void LaunchAt(Vec3 position, float delayTime);

  void Describe(Fields& fields) override;

  // Damage 0 kills every zombie in range.
  void LaunchExplosive(float delayTime, int damage) { Run(Explode(delayTime, damage)); }

  float explosionRadius = 8;

 private:
  Sequence Explode(float delayTime, int damage);
  void LeaveDebris() const;
  void Shake(Collider& collider) const;
  void Vanish() const;

  TemplateName blast;  // either may be left out
  TemplateName debris;
  bool isSave = true;  // the object goes with its explosion
  float explosionForce = 4000;
};

// On colliders tagged "Target".
class ShootingTarget final : public Component {
 public:
  bool isHit = false;
};

}  // namespace game
