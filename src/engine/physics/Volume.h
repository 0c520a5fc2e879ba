#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeRay.h"
#include "engine/physics/Shapes.h"

namespace engine {

class PhysicsSpace;

// The Bullet side of an enabled collider; private to the physics folder.
class Volume final : public PlaceWatcher {
 public:
  enum class Kind { Plain, Scenery, HitBox };

  Volume(Collider& collider, std::shared_ptr<PhysicsSpace> space);
  Volume(const Volume&) = delete;
  Volume& operator=(const Volume&) = delete;
  ~Volume();

  // Catches up with the object's place, scale and parent. All that follows describes the last such call.
  void Refresh();
  void Invalidate();
  // Has the next step refresh it, as it refreshes only what may have changed.
  void PlaceChanged() override;
  // An obstacle is in Bullet's world, where it stops the moving bodies and is not moved by them.
  void SetObstacle(bool value);

  bool IsOn(LayerMask layers) const { return layers.Has(collider.Owner().layer); }
  const ShapePtr& Shape() const { return shape.bullet; }
  const btTransform& Pose() const { return object.getWorldTransform(); }
  Vec3 Center() const { return FromBullet(Pose().getOrigin()); }
  // Of a sphere round the centre that holds the shape.
  float Radius() const { return radius; }
  // The same round the object's origin, in its own units.
  float LocalReach() const;
  std::optional<ShapeHit> Cast(const Ray& ray, float range) const;

  Collider& collider;
  const Kind kind;
  btCollisionObject object;
  // As of the last step, for a collider that someone listens to.
  std::vector<Ref<Collider>> touching;
  std::optional<Vec3> lastCenter;
  std::uint64_t order = 0;  // of its adding, among all that the space has had
  bool pending = false;     // in the space's list of volumes to refresh

 private:
  void Rebuild(Vec3 newScale);

  std::shared_ptr<PhysicsSpace> space;
  Collider::Shape shape;
  std::uint32_t revision = 0;
  Vec3 scale;
  const Object* parent = nullptr;  // only compared
  std::uint64_t membership = 0;    // of the skeleton that held the object when its parent was last looked at
  float radius = 0;
  bool stale = true;
};

}  // namespace engine
