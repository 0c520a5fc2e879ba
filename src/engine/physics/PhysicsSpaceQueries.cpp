#include "engine/physics/PhysicsSpace.h"

#include "engine/physics/Volume.h"

namespace engine {
namespace {

constexpr float kBoxSlack = 0.01F;
// Beyond a shortened range, so that rounding cannot drop a volume whose surface lies right at its end.
constexpr float kRangeSlack = 0.01F;

struct SceneryFinder : btDbvt::ICollide {
  explicit SceneryFinder(const PhysicsSpace::Visit& visit) : visit(visit) {}

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    const auto& proxy = *static_cast<const btBroadphaseProxy*>(leaf->data);
    if (proxy.m_collisionFilterGroup != kObstacleGroup) return;
    auto& volume = *static_cast<Volume*>(static_cast<btCollisionObject*>(proxy.m_clientObject)->getUserPointer());
    if (volume.kind == Volume::Kind::Scenery) visit(volume);
  }

  const PhysicsSpace::Visit& visit;
};

struct TouchFinder : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    touching |= point.getDistance() <= m_closestDistanceThreshold;
    return 0;
  }

  bool touching = false;
};

}  // namespace

void PhysicsSpace::ForSceneryAlong(const Ray& ray, float range, const Visit& visit) {
  PlaceNewScenery();
  SceneryFinder finder(visit);
  for (const btDbvt& tree : broadphase.m_sets) {
    btDbvt::rayTest(tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(range)), finder);
  }
}

// The plain volumes are told when they may have moved; the hit boxes, which move with every pose, are looked at. A
// search for the nearest hit shortens the range as it goes, which spares it the poses of the figures beyond that hit.
void PhysicsSpace::ForOthersNear(const Ray& ray, const float& range, float radius, const Visit& visit) {
  RefreshPending(pendingPlain);
  const float full = range;
  const auto near = [&](Vec3 point, float reach) {
    return PassesNear(ray, std::min(full, range + kRangeSlack), point, reach + radius);
  };
  const auto consider = [&](Volume* volume) {
    if (near(volume->Center(), volume->Radius())) visit(*volume);
  };
  std::ranges::for_each(plain, consider);
  for (const Figure& figure : figures) {
    const Object* root = figure.root.Peek();
    if (root && !near(root->Position(), figure.reach * Largest(root->Scale()))) continue;
    for (Volume* volume : figure.hitBoxes) {
      volume->Refresh();
      consider(volume);
    }
  }
}

void PhysicsSpace::ForAllNear(Vec3 center, float radius, const Visit& visit) {
  PlaceNewScenery();
  SceneryFinder finder(visit);
  for (const btDbvt& tree : broadphase.m_sets) {
    tree.collideTV(tree.m_root, btDbvtVolume::FromCR(ToBullet(center), radius), finder);
  }
  ForOthersNear({center}, 0, radius, visit);
}

std::optional<float> PhysicsSpace::DropToGround(Vec3 top, float depth) {
  PlaceNewScenery();
  return ground.Drop(top, depth);
}

bool PhysicsSpace::Touch(btCollisionObject& a, btCollisionObject& b, float gap) {
  // Most pairs whose spheres meet are still far apart: their boxes tell so for much less than the exact test. The
  // slack keeps any pair that the exact test could count as touching.
  const btVector3 slack(gap + kBoxSlack, gap + kBoxSlack, gap + kBoxSlack);
  btVector3 lowA, highA, lowB, highB;
  a.getCollisionShape()->getAabb(a.getWorldTransform(), lowA, highA);
  b.getCollisionShape()->getAabb(b.getWorldTransform(), lowB, highB);
  if (!TestAabbAgainstAabb2(lowA - slack, highA + slack, lowB, highB)) return false;
  TouchFinder finder;
  finder.m_closestDistanceThreshold = gap;
  world.contactPairTest(&a, &b, finder);
  return finder.touching;
}

}  // namespace engine
