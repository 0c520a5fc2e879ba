#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Motion;

// Lets the simulation move an object. A kinematic body is moved only by the game, and ignores velocities and pushes.
class RigidBody final : public Component {
 public:
  RigidBody();
  ~RigidBody() override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetKinematic(bool value);

  // Its vertical part is exactly 0 while the body rests or slides on the ground.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value);
  // N s, at once.
  void AddImpulse(Vec3 impulse);
  // N, for the next step.
  void AddForce(Vec3 newtons);
  // A force away from the point that fades to nothing at the radius, and sets the body tumbling.
  void AddExplosionForce(float newtons, Vec3 point, float radius);

  float mass = 1;  // kg
  bool useGravity = true;

 private:
  friend class Motion;

  float Mass() const;
  void UpdateMotion(bool enabled);

  bool isKinematic = false;
  bool freezeRotation = false;
  bool startAsleep = false;
  Vec3 velocity;
  Vec3 spin;  // radians a second
  Vec3 force;
  std::unique_ptr<Motion> motion;  // while enabled and not kinematic
};

// Marks a bone whose collider and body are one part of a figure. While the body is kinematic it is a hit box, which
// costs nothing until a ray or an overlap comes near. Otherwise it hangs from the next limb up, as part of a ragdoll.
class Limb final : public Component {
 public:
  void Describe(Fields& fields) override;

  // How far the joint turns from the bind pose, about the limb above's axes. Y is the twist, and stays within 80.
  Vec3 minAngles;
  Vec3 maxAngles;
  float roll = 0;  // turns those axes about Z, for a bone that does not lie along Y
};

}  // namespace engine
