#pragma once

#include <optional>

#include "engine/core/Service.h"
#include "engine/physics/Collider.h"
#include "engine/physics/StepClock.h"

namespace engine {

class PhysicsSpace;

// Tests false when the ray met nothing.
struct RayHit {
  explicit operator bool() const { return static_cast<bool>(collider); }

  Ref<Collider> collider;
  Ref<Object> object;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// Queries see every collider where it is at the moment of the call.
class Physics final : public Service<Physics> {
 public:
  Physics();

  // Runs the steps that have fallen due, with their contacts, and puts each body between its last two steps.
  void Update();

  // Passes through triggers, and out of a collider that it starts in.
  static RayHit Raycast(const Ray& ray, float range, LayerMask layers = {});
  // Nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float range, LayerMask layers = {});
  // Triggers included.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {});
  // Of the highest scenery within `reach` above or below the point.
  static std::optional<float> GroundHeight(Vec3 point, float reach);

  const std::shared_ptr<PhysicsSpace>& Space() const { return space; }

 private:
  std::shared_ptr<PhysicsSpace> space;  // shared with the components, which may outlive this service
  StepClock clock;
};

}  // namespace engine
