#include "engine/physics/Joint.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr float kStiffness = 0.25F;  // N m for each kg of the limb: flesh resists, where a puppet would flail
constexpr float kMostTwist = 80;

}  // namespace

std::unique_ptr<btTypedConstraint> MakeJoint(const Limb& limb, btRigidBody& body, const btTransform& inBody,
                                             btRigidBody& parent, const btTransform& inParent) {
  const btTransform axes = ToBullet(kZero, Euler(0, 0, limb.roll));
  // Bullet measures the angles of its first body from its second.
  auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(body, parent, inBody * axes, inParent * axes);
  for (int axis = 0; axis < 3; ++axis) {
    const int freedom = 3 + axis;
    const float widest = glm::radians(axis == 1 ? kMostTwist : 180);
    // An animated pose may lie beyond the limits, and must not be snapped back from there.
    const float low = std::min(glm::radians(limb.minAngles[axis]), joint->getAngle(axis));
    const float high = std::max(glm::radians(limb.maxAngles[axis]), joint->getAngle(axis));
    joint->setLimit(freedom, std::max(low, -widest), std::min(high, widest));
    joint->enableMotor(freedom, true);
    joint->setMaxMotorForce(freedom, kStiffness * body.getMass());
  }
  return joint;
}

}  // namespace engine
