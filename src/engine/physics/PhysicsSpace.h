#pragma once

#include <functional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Ground.h"
#include "engine/scene/Object.h"

namespace engine {

class Motion;
class Volume;

// Limbs pass through each other: that is cheap, and a ragdoll never bursts from a pose in which two overlap.
inline constexpr int kObstacleGroup = 1;
inline constexpr int kBodyGroup = 2;
inline constexpr int kLimbGroup = 4;

// Bullet fills its pools of contacts when it starts, 4096 of each unless told otherwise, and allocates one by one past
// their end. Only bodies, ragdolls and thrown props meet in its world.
inline btDefaultCollisionConstructionInfo PoolSizes() {
  constexpr int kPooledPairs = 1024;
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return sizes;
}

// All enabled colliders and moving bodies; private to the physics folder. Bullet's world holds only what takes part in
// the simulation. Queries find the scenery through it, and all else by bounding spheres where it is at that moment.
class PhysicsSpace {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;

 public:
  using Visit = std::function<void(Volume&)>;

  PhysicsSpace();

  void Add(Volume& volume);
  void Remove(Volume& volume);
  void Add(Motion& motion);
  void Remove(Motion& motion);
  // Has the next step work out again which collider belongs to which body.
  void NoteChange() { changed = true; }
  // Has the next step refresh a plain or scenery volume, and a query the plain one.
  void Pend(Volume& volume);

  void Step();
  void Present(float blend);

  void ForSceneryAlong(const Ray& ray, float range, const Visit& visit);
  // `range` is read again before each volume, so that a visit may shorten it.
  void ForOthersNear(const Ray& ray, const float& range, float radius, const Visit& visit);
  void ForAllNear(Vec3 center, float radius, const Visit& visit);
  // How far down from the top the scenery lies, within `depth`.
  std::optional<float> DropToGround(Vec3 top, float depth);
  bool Touch(btCollisionObject& a, btCollisionObject& b, float gap);

  const std::vector<Volume*>& PlainVolumes() const { return plain; }
  const std::vector<Motion*>& Motions() const { return motions; }

  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  Ground ground;  // the scenery that is in the world, where the world has it

 private:
  struct Figure {
    Ref<Object> root;  // the topmost limb
    float reach = 0;   // in any pose, in the root's units
    std::vector<Volume*> hitBoxes;
  };

  void AddHitBox(Volume& volume);
  void PlaceNewScenery();
  static void RefreshPending(std::vector<Volume*>& volumes);
  void Regroup();
  void FindSupport();

  std::vector<Volume*> plain;
  std::vector<Volume*> scenery;
  std::vector<Figure> figures;
  std::vector<Motion*> motions;  // parents before their children
  std::vector<Volume*> pendingScenery;
  std::vector<Volume*> pendingPlain;
  std::uint64_t added = 0;
  bool changed = false;
  bool hasNewScenery = false;
};

}  // namespace engine
