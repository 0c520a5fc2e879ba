/*
 * Keeps a body's mass, velocity, spin and pending force, and decides when the simulation has a
 * Motion for it. Enabling, disabling and SetKinematic all go through UpdateMotion, so a Motion
 * exists only for an enabled body that is not kinematic. Pushes only add to the stored vectors,
 * which Motion can reach as a friend.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Motion.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kLightest = 0.01F;
constexpr float kTumble = 0.7F;   // radians a second for each metre a second
constexpr float kLimbTumble = 4;  // it has the whole figure to turn

}  // namespace

REGISTER_COMPONENT(RigidBody);
REGISTER_COMPONENT(Limb);

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
  fields("mass", mass)("isKinematic", isKinematic)("useGravity", useGravity)("freezeRotation", freezeRotation)(
      "startAsleep", startAsleep);
}

void RigidBody::OnEnable() { UpdateMotion(true); }

void RigidBody::OnDisable() { UpdateMotion(false); }

void RigidBody::SetKinematic(bool value) {
  isKinematic = value;
  UpdateMotion(IsLive());
}

void RigidBody::UpdateMotion(bool enabled) {
  if (isKinematic || !enabled) {
    // Clearing all three keeps a body that is enabled again from going on with its old movement.
    motion.reset();
    velocity = spin = force = kZero;
  } else if (!motion) {
    motion = std::make_unique<Motion>(*this, Physics::Get().Space());
  }
}

// The lower bound keeps the divisions by mass finite when the field holds zero or less.
float RigidBody::Mass() const { return std::max(mass, kLightest); }

void RigidBody::SetVelocity(Vec3 value) {
  if (!isKinematic) velocity = value;
}

void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / Mass()); }

void RigidBody::AddForce(Vec3 newtons) {
  if (!isKinematic) force += newtons;
}

void RigidBody::AddExplosionForce(float newtons, Vec3 point, float radius) {
  if (!motion || radius <= 0) return;
  const Vec3 center = motion->CenterOfMass();
  const Vec3 away = Direction(point, center);
  // With radius 4 and distance 1, three quarters of the force is left. A body centred on the point
  // is pushed straight up.
  const Vec3 push = (away == kZero ? kUp : away) * newtons * Clamp01(1 - Distance(point, center) / radius);
  AddForce(push);
  spin += cross(kUp, push) * ((Find<Limb>() ? kLimbTumble : kTumble) * Time::kFixedStep / Mass());
}

void Limb::Describe(Fields& fields) { fields("minAngles", minAngles)("maxAngles", maxAngles)("roll", roll); }

}  // namespace engine
