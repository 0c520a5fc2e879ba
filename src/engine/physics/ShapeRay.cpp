/*
 * Finds where a ray enters a Bullet shape. CastAtShape turns the ray into the shape's space,
 * CastLocally picks a solver by shape type, and the normal is turned back on the way out. A pose
 * only rotates and moves, so a distance means the same in both spaces. Compounds come back to
 * CastAtShape for each child the ray may reach, with a range that shrinks as hits are found.
 */
#include "engine/physics/ShapeRay.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

using Hit = std::optional<ShapeHit>;

constexpr float kParallel = 1e-8F;

// An empty hit loses to a real one, and a tie goes to the first.
Hit Nearer(const Hit& a, const Hit& b) { return a && (!b || a->distance <= b->distance) ? a : b; }

// Cuts the ray with the pair of planes of each axis: it is inside from the last entry to the first
// exit. With half size 1, from x = -3 along +X, it enters at 2, leaves at 4, and the normal is -X.
Hit CastAtBox(Vec3 half, const Ray& ray) {
  ShapeHit entry{-1};
  float exit = BT_LARGE_FLOAT;
  for (int axis = 0; axis < 3; ++axis) {
    const float pace = ray.direction[axis];
    // Dividing by such a pace would blow up. The ray stays between these two planes or outside
    // them for its whole length, so the start decides.
    if (std::abs(pace) < kParallel) {
      if (std::abs(ray.origin[axis]) > half[axis]) return {};
      continue;
    }
    const float far = std::copysign(half[axis], pace);
    exit = std::min(exit, (far - ray.origin[axis]) / pace);
    if (const float distance = (-far - ray.origin[axis]) / pace; distance > entry.distance) {
      entry = {distance, kZero};
      entry.normal[axis] = -std::copysign(1.0F, pace);
    }
  }
  // A negative entry means that the ray starts inside or that the box lies behind it. An entry
  // past the exit is a miss.
  return entry.distance >= 0 && entry.distance <= exit ? Hit(entry) : Hit();
}

// Of a sphere round the origin. Works from the closest approach, which keeps its precision far away.
Hit CastAtRound(Vec3 origin, Vec3 pace, float radius) {
  const float paceSquared = dot(pace, pace);
  // Happens for the flat part of a ray along the capsule's axis, which can only meet the caps.
  if (paceSquared < kParallel) return {};
  // The pace need not have length 1, hence the divisions by its square. From (-5, 3, 0) along +X
  // at radius 5, the closest approach is at 5 with a gap of 3, half the chord is 4, and the ray
  // enters at 1.
  const float closest = -dot(origin, pace) / paceSquared;
  const Vec3 gap = origin + pace * closest;
  const float depthSquared = radius * radius - dot(gap, gap);
  if (depthSquared < 0) return {};
  const float distance = closest - std::sqrt(depthSquared / paceSquared);
  return distance >= 0 ? Hit({distance, Normalized(origin + pace * distance)}) : Hit();
}

Hit CastAtCapsule(float radius, float halfLength, const Ray& ray) {
  // Measured from the nearest point of the axis segment. Without this test a ray starting inside
  // the tube could report the cap's sphere, which it enters from within the capsule.
  if (Distance(ray.origin, kUp * std::clamp(ray.origin.y, -halfLength, halfLength)) < radius) return {};
  const Hit side = CastAtRound(Flat(ray.origin), Flat(ray.direction), radius);
  // The side is solved as an endless tube, so its hit counts only between the cap centres.
  if (side && std::abs(ray.At(side->distance).y) <= halfLength) return side;
  return Nearer(CastAtRound(ray.origin - kUp * halfLength, ray.direction, radius),
                CastAtRound(ray.origin + kUp * halfLength, ray.direction, radius));
}

Hit CastAtTriangles(const btBvhTriangleMeshShape& mesh, const Ray& ray, float range) {
  struct Nearest : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
      hit = {fraction, FromBullet(normal)};
      // Bullet takes the returned fraction as its new limit, so later reports are nearer and the
      // last one kept is the nearest.
      return fraction;
    }
    Hit hit;
  } nearest(ToBullet(ray.origin), ToBullet(ray.At(range)));
  // The call changes nothing, but is not declared const.
  const_cast<btBvhTriangleMeshShape&>(mesh).performRaycast(&nearest, nearest.m_from, nearest.m_to);
  // Bullet measures along the whole segment: a fraction of 0.25 at range 40 becomes 10.
  if (nearest.hit) nearest.hit->distance *= range;
  return nearest.hit;
}

bool Crosses(const Ray& ray, Vec3 inversePace, float range, const btDbvtVolume& bounds) {
  const Vec3 a = (FromBullet(bounds.Mins()) - ray.origin) * inversePace;
  const Vec3 b = (FromBullet(bounds.Maxs()) - ray.origin) * inversePace;
  const Vec3 entry = min(a, b);
  const Vec3 exit = max(a, b);
  // The 0 and the range clip the crossing to the ray's own length, and let a start inside the
  // bounds count.
  return std::max({entry.x, entry.y, entry.z, 0.0F}) <= std::min({exit.x, exit.y, exit.z, range});
}

// Walks the compound's bounding tree. Each hit shortens the range, so farther branches are skipped
// and a later hit replaces the nearest only if it is no farther.
struct CompoundCast {
  void Visit(const btDbvtNode* node) {
    // The root is null when the compound has no children.
    if (!node || !Crosses(ray, inversePace, range, node->volume)) return;
    if (node->isinternal()) {
      Visit(node->childs[0]);
      Visit(node->childs[1]);
    } else if (const Hit hit = CastAtShape(*compound.getChildShape(node->dataAsInt),
                                           compound.getChildTransform(node->dataAsInt), ray, range)) {
      nearest = hit;
      range = hit->distance;
    }
  }

  const btCompoundShape& compound;
  const Ray& ray;
  float range;
  // Components near zero are raised to kParallel, which keeps the inverse finite and avoids zero
  // times infinity in Crosses. This initializer reads `ray`, so it must stay declared after it.
  Vec3 inversePace = 1.0F / mix(ray.direction, Vec3(kParallel), lessThan(abs(ray.direction), Vec3(kParallel)));
  Hit nearest;
};

Hit CastAtCompound(const btCompoundShape& compound, const Ray& ray, float range) {
  CompoundCast cast{compound, ray, range};
  // Needs a compound that was built with its dynamic tree, which is Bullet's default.
  cast.Visit(compound.getDynamicAabbTree()->m_root);
  return cast.nearest;
}

Hit CastLocally(const btCollisionShape& shape, const Ray& ray, float range) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return CastAtBox(FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()), ray);
    case SPHERE_SHAPE_PROXYTYPE:
      return CastAtRound(ray.origin, ray.direction, static_cast<const btSphereShape&>(shape).getRadius());
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      return CastAtCapsule(capsule.getRadius(), capsule.getHalfHeight(), ray);
    }
    case COMPOUND_SHAPE_PROXYTYPE:
      return CastAtCompound(static_cast<const btCompoundShape&>(shape), ray, range);
    // Any type not named above is cast to a triangle mesh unchecked, so a new kind of shape needs
    // its own case.
    default:
      return CastAtTriangles(static_cast<const btBvhTriangleMeshShape&>(shape), ray, range);
  }
}

}  // namespace

Ray IntoShape(const btTransform& pose, const Ray& ray) {
  // Multiplying by the basis from the right applies its transpose, the inverse rotation. A
  // direction must not be shifted by the origin.
  return {FromBullet(pose.invXform(ToBullet(ray.origin))), FromBullet(ToBullet(ray.direction) * pose.getBasis())};
}

Hit CastAtShape(const btCollisionShape& shape, const btTransform& pose, const Ray& ray, float range) {
  const Hit hit = CastLocally(shape, IntoShape(pose, ray), range);
  // The box, sphere and capsule solvers know nothing of the range, so it is applied here.
  if (!hit || hit->distance > range) return {};
  return ShapeHit{hit->distance, FromBullet(pose.getBasis() * ToBullet(hit->normal))};
}

}  // namespace engine
