/*
 * Advances the simulation in fixed steps and answers queries about rays, spheres and the ground
 * from the same PhysicsSpace. Raycast and RaycastAll share Cast and differ in what they do with a
 * hit: the first shortens the range to it, the second keeps the range and collects.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/Volume.h"

namespace engine {
namespace {

// `range` is read again for each collider, so `take` can shorten it.
template <class Take>
void Cast(const Ray& ray, const float& range, LayerMask layers, Take take) {
  if (ray.direction == kZero) return;
  PhysicsSpace& space = *Physics::Get().Space();
  const auto test = [&](Volume& volume) {
    if (volume.collider.IsTrigger() || !volume.IsOn(layers)) return;
    if (const auto hit = volume.Cast(ray, range)) {
      take(RayHit{&volume.collider, &volume.collider.Owner(), ray.At(hit->distance), hit->normal, hit->distance});
    }
  };
  // Scenery goes first, so a hit there already narrows the search among the rest, which takes
  // `range` by reference.
  space.ForSceneryAlong(ray, range, test);
  space.ForOthersNear(ray, range, 0, test);
}

}  // namespace

Physics::Physics() : space(std::make_shared<PhysicsSpace>()) {}

void Physics::Update() {
  // With no step due, the loop is skipped and the bodies are just blended further.
  for (int steps = clock.Advance(Time::Delta()); steps > 0; --steps) {
    space->Step();
    RaiseContacts(*space);
  }
  space->Present(clock.Blend());
}

RayHit Physics::Raycast(const Ray& ray, float range, LayerMask layers) {
  RayHit nearest;
  // With a range of 10, a hit at 8 leaves 8 for the later colliders, so the last hit taken is the
  // nearest.
  Cast(ray, range, layers, [&](const RayHit& hit) {
    nearest = hit;
    range = hit.distance;
  });
  return nearest;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float range, LayerMask layers) {
  std::vector<RayHit> hits;
  Cast(ray, range, layers, [&](const RayHit& hit) { hits.push_back(hit); });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  PhysicsSpace& space = *Get().space;
  const ShapePtr shape = MakeSphere(radius);
  btCollisionObject sphere;
  sphere.setCollisionShape(shape.get());
  sphere.setWorldTransform(ToBullet(center, kNoRotation));
  std::vector<Ref<Collider>> found;
  space.ForAllNear(center, radius, [&](Volume& volume) {
    if (volume.IsOn(layers) && space.Touch(sphere, volume.object, 0)) found.emplace_back(&volume.collider);
  });
  return found;
}

std::optional<float> Physics::GroundHeight(Vec3 point, float reach) {
  const Vec3 top = point + kUp * reach;
  // For a point at height 5 and a reach of 2, the search starts at 7 and spans 4; a drop of 1.5
  // then gives 5.5.
  const std::optional<float> drop = Get().space->DropToGround(top, 2 * reach);
  return drop ? std::optional(top.y - *drop) : std::nullopt;
}

}  // namespace engine
