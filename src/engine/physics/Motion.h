#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/Shapes.h"

namespace engine {

class PhysicsSpace;
class Volume;

Ref<Limb> LimbAbove(const Object& bone);

// The Bullet side of a body that is enabled and not kinematic; private to the physics folder.
class Motion {
 public:
  Motion(RigidBody& owner, std::shared_ptr<PhysicsSpace> space);
  Motion(const Motion&) = delete;
  Motion& operator=(const Motion&) = delete;
  ~Motion();

  static Motion* Of(const Ref<RigidBody>& body) { return body ? body->motion.get() : nullptr; }

  // The solid colliders of the body. Bullet's body is made anew when they have changed.
  void SetParts(const std::vector<Volume*>& parts);
  // Joins a limb to the one above.
  void Attach();
  void BeforeStep();
  void AfterStep();
  // It has ground under it.
  void Settle();
  // Puts the object between the last two steps.
  void Present(float blend);

  bool IsAwake() const { return body->isActive(); }
  int Depth() const;
  Vec3 CenterOfMass() const;

 private:
  struct Pose {
    Vec3 position;
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
  };

  Pose ObjectPose() const;
  void BuildShape(const std::vector<Volume*>& parts);
  void BuildBody();
  void DropBody();
  void Detach();
  void FollowObject();

  RigidBody& owner;
  std::shared_ptr<PhysicsSpace> space;
  Ref<Limb> limb;
  std::vector<ShapePtr> partShapes;
  ShapePtr shape;
  btTransform offset;  // of the centre of mass, from the object
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btTypedConstraint> joint;
  Motion* parent = nullptr;  // the other end of the joint
  Pose previous;
  Pose current;
  Pose shown;     // the object is anywhere else only if the game has moved it
  Vec3 reported;  // likewise for the velocity
};

}  // namespace engine
