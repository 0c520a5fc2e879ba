#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace engine {

class Collider;
class RigidBody;
class Volume;

struct Contact {
  Ref<Collider> other;
  Vec3 position;  // where this collider's centre was when they met: a fast one has flown on since
};

// A shape that rays, overlaps and bodies meet. It belongs to the nearest RigidBody on or above its object.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  // A trigger stops neither rays nor bodies.
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value);
  Ref<RigidBody> Body() const;

  // Raised once as two colliders begin to touch, the first when either is a trigger. One of them needs a body, which
  // may be kinematic. Hit boxes and scenery are reported to others, and hear nothing themselves.
  Signal<const Contact&> triggerEntered;
  Signal<const Contact&> collisionEntered;

 protected:
  // In the object's space, with its scale applied.
  struct Shape {
    std::shared_ptr<btCollisionShape> bullet;
    Vec3 center;
    Quat rotation = kNoRotation;
  };

  virtual Shape MakeShape(Vec3 scale) const = 0;
  void Reshape();

 private:
  friend class Volume;

  bool isTrigger = false;
  std::unique_ptr<Volume> volume;  // while enabled
};

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec3 Center() const { return center; }
  Vec3 Size() const { return size; }
  void SetBox(Vec3 newCenter, Vec3 newSize);

 private:
  Shape MakeShape(Vec3 scale) const override;

  Vec3 center;
  Vec3 size = kOne;
};

class SphereCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  Shape MakeShape(Vec3 scale) const override;

  Vec3 center;
  float radius = 0.5F;
};

class CapsuleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  Shape MakeShape(Vec3 scale) const override;

  Vec3 from;  // the centres of the two ends
  Vec3 to = kUp;
  float radius = 0.5F;
};

// Many boxes and triangles that never belong to a body. Agents stand on these. If it is moved, rays see that from the
// next step on.
class SceneryCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  Shape MakeShape(Vec3 scale) const override;

  std::vector<float> boxes;  // centre, size and Euler angles of each
  std::vector<float> vertices;
  std::vector<int> triangles;
};

}  // namespace engine
