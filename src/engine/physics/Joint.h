#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace engine {

class Limb;

// The frames are the joint's place in each body, with the axes of that body's bone.
std::unique_ptr<btTypedConstraint> MakeJoint(const Limb& limb, btRigidBody& body, const btTransform& inBody,
                                             btRigidBody& parent, const btTransform& inParent);

}  // namespace engine
