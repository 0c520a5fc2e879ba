/*
 * Keeps a Bullet collision object in step with a collider and its owner. A change of place only
 * queues the volume with its space; Refresh later does the work, and rebuilds the shape when it is
 * stale or the scale has changed. Hit boxes neither watch their owner nor queue, so they change
 * only when Refresh is called on them. The broadphase handle tells whether the object is in
 * Bullet's world.
 */
#include "engine/physics/Volume.h"

#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr float kScaleTolerance = 0.002F;

Volume::Kind KindOf(Collider& collider) {
  if (dynamic_cast<SceneryCollider*>(&collider)) return Volume::Kind::Scenery;
  return collider.Owner().Find<Limb>() ? Volume::Kind::HitBox : Volume::Kind::Plain;
}

float BoundingRadius(const btCollisionShape& shape) {
  // Bullet derives its general bounding sphere from the box round the shape, which would make a
  // ball's radius about 1.7 times too large.
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) return static_cast<const btSphereShape&>(shape).getRadius();
  btVector3 center;
  float radius = 0;
  shape.getBoundingSphere(center, radius);
  // The sphere must lie round the shape's origin: a centre 1 away with radius 2 needs 3.
  return center.length() + radius;
}

}  // namespace

Volume::Volume(Collider& collider, std::shared_ptr<PhysicsSpace> space)
    : collider(collider), kind(KindOf(collider)), space(std::move(space)) {
  object.setUserPointer(this);
  object.setFriction(1);
  object.setActivationState(ISLAND_SLEEPING);
  // The parameter of the same name has been moved from, so the member must be named.
  this->space->Add(*this);
  if (kind != Kind::HitBox) collider.Owner().Watch(*this);
  PlaceChanged();
}

Volume::~Volume() {
  if (kind != Kind::HitBox) collider.Owner().Unwatch(*this);
  // Bullet's world holds a plain pointer to the object, which must be withdrawn before the object
  // dies.
  SetObstacle(false);
  space->Remove(*this);
}

void Volume::PlaceChanged() {
  // The flag is set only for volumes that queue, and keeps one from being listed twice.
  if (kind == Kind::HitBox || std::exchange(pending, true)) return;
  space->Pend(*this);
}

void Volume::Refresh() {
  const Object& owner = collider.Owner();
  const std::uint32_t now = owner.Revision();
  if (!stale && now == revision) return;
  revision = now;
  // A bone keeps its parent for as long as a skeleton holds it.
  const Skeleton* skeleton = owner.HeldBy();
  const std::uint64_t held = skeleton ? skeleton->Membership() : 0;
  if (!skeleton || std::exchange(membership, held) != held) {
    const Object* above = owner.Parent().Peek();
    if (std::exchange(parent, above) != above) space->NoteChange();
  }
  const Vec3 newScale = owner.Scale();
  // The tolerance is relative: at scale 5, differences up to 0.01 are ignored. The comparison is
  // with the scale of the last rebuild, so small changes add up until they count.
  if (stale || Largest(newScale - scale) > kScaleTolerance * Largest(scale)) Rebuild(newScale);
  const Quat rotation = normalize(owner.Rotation());
  object.setWorldTransform(ToBullet(owner.Position() + rotation * shape.center, rotation * shape.rotation));
  // Outside Bullet's world there are no bounds to update.
  if (!object.getBroadphaseHandle()) return;
  space->world.updateSingleAabb(&object);
  if (kind == Kind::Scenery) space->ground.Place(*this);
}

void Volume::Rebuild(Vec3 newScale) {
  const bool wasObstacle = object.getBroadphaseHandle() != nullptr;
  // The object leaves the world while its shape is swapped, since the world's bounds and contacts
  // belong to the old one.
  SetObstacle(false);
  scale = newScale;
  shape = collider.MakeShape(scale);
  object.setCollisionShape(shape.bullet.get());
  radius = BoundingRadius(*shape.bullet);
  stale = false;
  SetObstacle(wasObstacle);
  space->NoteChange();
}

void Volume::Invalidate() {
  stale = true;
  space->NoteChange();
  // Does nothing for a hit box, whose `stale` flag waits for the next Refresh.
  PlaceChanged();
}

void Volume::SetObstacle(bool value) {
  if (value == (object.getBroadphaseHandle() != nullptr)) return;
  if (value) {
    // Obstacles are paired with bodies and limbs, not with each other.
    space->world.addCollisionObject(&object, kObstacleGroup, kBodyGroup | kLimbGroup);
    if (kind == Kind::Scenery) space->ground.Place(*this);
  } else {
    space->world.removeCollisionObject(&object);
    if (kind == Kind::Scenery) space->ground.Remove(*this);
  }
}

float Volume::LocalReach() const {
  // Made afresh at scale 1, because the current shape already has the owner's scale in it.
  const Collider::Shape unscaled = collider.MakeShape(kOne);
  return Length(unscaled.center) + BoundingRadius(*unscaled.bullet);
}

std::optional<ShapeHit> Volume::Cast(const Ray& ray, float range) const {
  return CastAtShape(*shape.bullet, Pose(), ray, range);
}

}  // namespace engine
