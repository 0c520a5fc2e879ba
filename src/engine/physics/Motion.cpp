/*
 * Ties one object to one Bullet rigid body and carries pose, velocity and spin between the two.
 * SetParts builds the body and has to come before Attach, BeforeStep and AfterStep, which use it
 * without a check. BeforeStep hands the object's changes to Bullet, AfterStep reads the outcome
 * back, and Present blends the object between the last two poses. `shown` and `reported` hold what
 * was last written to the owner, so a difference from them counts as a change from outside.
 */
#include "engine/physics/Motion.h"

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/Volume.h"

namespace engine {
namespace {

constexpr Vec3 kGravity{0, -9.81F, 0};
constexpr float kTopSpeed = 40;
constexpr float kTopSpin = 25;
constexpr float kRestingSpeed = 0.1F;
constexpr float kAbyss = -500;  // whatever has fallen this far is left alone
constexpr float kFriction = 0.7F;
constexpr float kSpinDamping = 0.5F;
constexpr float kLimbSpinDamping = 0.8F;
constexpr float kLimbInertia = 4;  // times the true one, without which thin limbs shiver
constexpr float kSleepSpeed = 0.25F;
constexpr float kSleepSpin = 0.8F;

Vec3 Capped(Vec3 v, float length) { return MoveTowards(kZero, v, length); }

float InnerRadius(const btCollisionShape& shape) {
  btVector3 low;
  btVector3 high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  return high[high.minAxis()];
}

}  // namespace

Ref<Limb> LimbAbove(const Object& bone) { return bone.Parent() ? bone.Parent()->FindUpwards<Limb>() : Ref<Limb>(); }

Motion::Motion(RigidBody& owner, std::shared_ptr<PhysicsSpace> space) : owner(owner), space(std::move(space)) {
  this->space->Add(*this);
}

Motion::~Motion() {
  DropBody();
  space->Remove(*this);
}

int Motion::Depth() const {
  int depth = 0;
  for (Ref<Object> above = owner.Owner().Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

Motion::Pose Motion::ObjectPose() const { return {owner.Owner().Position(), normalize(owner.Owner().Rotation())}; }

Vec3 Motion::CenterOfMass() const {
  const Pose pose = ObjectPose();
  return body ? pose.position + pose.rotation * FromBullet(offset.getOrigin()) : pose.position;
}

void Motion::SetParts(const std::vector<Volume*>& parts) {
  if (body && std::ranges::equal(parts, partShapes, {}, &Volume::Shape)) return;
  // Read before DropBody, while a missing body still tells the first build from a rebuild, which
  // is not put to sleep again.
  const bool asleep = !body && owner.startAsleep;
  DropBody();
  limb = owner.Owner().Find<Limb>();
  previous = current = shown = ObjectPose();
  // A new body starts at rest, so a velocity that the owner already has must differ from this for
  // BeforeStep to pass it on.
  reported = kZero;
  BuildShape(parts);
  BuildBody();
  if (asleep) body->setActivationState(ISLAND_SLEEPING);
}

// A single part is used as it is, because Bullet keeps only convex shapes from passing through thin walls.
void Motion::BuildShape(const std::vector<Volume*>& parts) {
  const btTransform toObject = ToBullet(current.position, current.rotation).inverse();
  partShapes.clear();
  offset.setIdentity();
  for (const Volume* part : parts) {
    partShapes.push_back(part->Shape());
    // Adds up the plain mean of the part positions, whatever their sizes: parts at x = 0 and x = 1
    // put the centre at 0.5.
    offset.getOrigin() += toObject(part->Pose().getOrigin()) / static_cast<float>(parts.size());
  }
  if (parts.empty()) {
    shape = MakeSphere(1);
  } else if (parts.size() == 1) {
    shape = partShapes[0];
    offset = toObject * parts[0]->Pose();
  } else {
    auto compound = std::make_shared<btCompoundShape>();
    for (const Volume* part : parts) {
      compound->addChildShape(offset.inverse() * toObject * part->Pose(), part->Shape().get());
    }
    shape = compound;
  }
}

void Motion::BuildBody() {
  btVector3 inertia;
  shape->calculateLocalInertia(owner.Mass(), inertia);
  btRigidBody::btRigidBodyConstructionInfo info(owner.Mass(), nullptr, shape.get(),
                                                inertia * (limb ? kLimbInertia : 1));
  info.m_startWorldTransform = ToBullet(current.position, current.rotation) * offset;
  info.m_friction = kFriction;
  info.m_angularDamping = limb ? kLimbSpinDamping : kSpinDamping;
  info.m_linearSleepingThreshold = kSleepSpeed;
  info.m_angularSleepingThreshold = kSleepSpin;
  body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(this);
  body->setAngularFactor(owner.freezeRotation ? 0.0F : 1.0F);
  // With an inner radius of 0.1, a step that moves the body further than 0.1 is swept with a
  // sphere of 0.05.
  body->setCcdMotionThreshold(InnerRadius(*shape));
  body->setCcdSweptSphereRadius(InnerRadius(*shape) / 2);
  // A limb meets obstacles and bodies, 1 | 2 = 3, and any other body meets limbs as well, which
  // makes 7. Without parts the mask is 0, so the sphere from BuildShape lends its inertia but
  // touches nothing.
  const int meets = partShapes.empty() ? 0 : kObstacleGroup | kBodyGroup | (limb ? 0 : kLimbGroup);
  space->world.addRigidBody(body.get(), limb ? kLimbGroup : kBodyGroup, meets);
}

void Motion::DropBody() {
  if (!body) return;
  Detach();
  // The joints of child limbs refer to this body too, and must leave the world before it is
  // destroyed.
  for (Motion* other : space->Motions()) {
    if (other->parent == this) other->Detach();
  }
  space->world.removeRigidBody(body.get());
  body.reset();
}

void Motion::Attach() {
  const Ref<Limb> above = limb ? LimbAbove(owner.Owner()) : Ref<Limb>();
  Motion* wanted = above ? Of(above->Owner().Find<RigidBody>()) : nullptr;
  if (wanted == parent) return;
  Detach();
  parent = wanted;
  if (!parent) return;
  // The joint sits at this bone's origin, expressed here in the parent object's frame: a parent at
  // height 1 and a bone at 1.5, both unturned, give 0.5 upwards.
  const Vec3 pivot = inverse(parent->shown.rotation) * (shown.position - parent->shown.position);
  joint =
      MakeJoint(*limb, *body, offset.inverse(), *parent->body, parent->offset.inverse() * ToBullet(pivot, kNoRotation));
  space->world.addConstraint(joint.get());
}

void Motion::Detach() {
  if (joint) space->world.removeConstraint(joint.get());
  joint.reset();
  parent = nullptr;
}

// A ragdoll stays where it lies, whatever is done to its figure's root.
void Motion::FollowObject() {
  if (limb || ObjectPose() == shown) return;
  const Pose pose = ObjectPose();
  // Turning the object, as a leaping figure does in every frame, leaves its flight as it is.
  if (pose.position != shown.position) previous.position = current.position = pose.position;
  if (pose.rotation != shown.rotation) previous.rotation = current.rotation = pose.rotation;
  shown = pose;
  body->setCenterOfMassTransform(ToBullet(current.position, current.rotation) * offset);
  body->activate();
}

void Motion::BeforeStep() {
  FollowObject();
  previous = current;
  // The force is spent in one step: 10 on a mass of 2 adds 5 times the step length.
  owner.velocity += std::exchange(owner.force, kZero) * (Time::kFixedStep / owner.Mass());
  // Handing Bullet its own result back would wake a resting body in every step.
  if (owner.velocity != reported) {
    body->setLinearVelocity(ToBullet(Capped(owner.velocity, kTopSpeed)));
    body->activate();
  }
  body->setAngularVelocity(ToBullet(owner.freezeRotation ? kZero : Capped(owner.spin, kTopSpin)));
  body->setGravity(ToBullet(owner.useGravity && current.position.y > kAbyss ? kGravity : kZero));
}

void Motion::AfterStep() {
  if (current.position.y <= kAbyss) body->setLinearVelocity(ToBullet(kZero));
  owner.velocity = reported = FromBullet(body->getLinearVelocity());
  owner.spin = FromBullet(body->getAngularVelocity());
  if (!IsAwake()) return;
  const btTransform pose = body->getWorldTransform() * offset.inverse();
  current = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
}

void Motion::Settle() {
  // Both change together, so BeforeStep sees no new velocity and lets the body sleep on: -0.05
  // becomes 0, while -0.3 stays.
  if (std::abs(owner.velocity.y) < kRestingSpeed) owner.velocity.y = reported.y = 0;
}

void Motion::Present(float blend) {
  if (!body) return;
  // Takes up a move made since the last step, which the blend would otherwise overwrite.
  FollowObject();
  if (!IsAwake() && previous == current && ObjectPose() == shown) return;
  // A jointed bone is only turned, so that the skeleton keeps its lengths for when it is animated again.
  if (!parent) owner.Owner().SetPosition(Lerp(previous.position, current.position, blend));
  owner.Owner().SetRotation(Slerp(previous.rotation, current.rotation, blend));
  // Read back instead of kept from the blend, because FollowObject compares exactly and would take
  // a rounding difference for a move.
  shown = ObjectPose();
}

}  // namespace engine
