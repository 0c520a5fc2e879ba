/*
 * Ties each collider component to a Volume in the physics space and builds the Bullet shape for
 * each kind. The volume exists only between OnEnable and OnDisable, and changes made through the
 * setters reach it by way of Reshape. MakeShape works in the object's space with the scale already
 * applied, so centres are scaled along with sizes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/Volume.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(SceneryCollider);

// Defined here, like the destructor, because the unique_ptr needs the complete Volume.
Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::Describe(Fields& fields) { fields("isTrigger", isTrigger); }

void Collider::OnEnable() { volume = std::make_unique<Volume>(*this, Physics::Get().Space()); }

void Collider::OnDisable() { volume.reset(); }

void Collider::SetTrigger(bool value) {
  // Setting the value it already has leaves the volume alone.
  if (std::exchange(isTrigger, value) != value) Reshape();
}

Ref<RigidBody> Collider::Body() const { return Owner().FindUpwards<RigidBody>(); }

void Collider::Reshape() {
  // A disabled collider has no volume to invalidate; the new values wait in the fields.
  if (volume) volume->Invalidate();
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("center", center)("size", size);
}

void BoxCollider::SetBox(Vec3 newCenter, Vec3 newSize) {
  center = newCenter;
  size = newSize;
  Reshape();
}

Collider::Shape BoxCollider::MakeShape(Vec3 scale) const { return {MakeBox(size * scale), center * scale}; }

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("center", center)("radius", radius);
}

Collider::Shape SphereCollider::MakeShape(Vec3 scale) const {
  // A sphere cannot be stretched, so the largest scale is used: a radius of 0.5 under a scale of
  // (1, 3, 2) becomes 1.5.
  return {MakeSphere(radius * Largest(scale)), center * scale};
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("from", from)("to", to)("radius", radius);
}

Collider::Shape CapsuleCollider::MakeShape(Vec3 scale) const {
  const Vec3 span = (to - from) * scale;
  // The length is the distance between the centres of the two ends, without the caps. The shape is
  // built upright, so it is turned from up to the direction of the span.
  return {MakeCapsule(radius * Largest(scale), Length(span)), (from + to) * scale / 2.0F, FromToRotation(kUp, span)};
}

void SceneryCollider::Describe(Fields& fields) {
  fields("boxes", boxes)("vertices", vertices)("triangles", triangles);
  // Three floats make a vertex, so 12 floats allow the indices 0 to 3. The sign is tested first,
  // because a negative index would become huge in the cast.
  const auto isVertex = [&](int index) { return index >= 0 && static_cast<size_t>(index) < vertices.size() / 3; };
  fields.Check(!boxes.empty() || !triangles.empty(), "it has neither boxes nor triangles");
  fields.Check(boxes.size() % kNumbersPerBox == 0, "a box takes nine numbers");
  fields.Check(triangles.size() % 3 == 0 && std::ranges::all_of(triangles, isVertex), "a triangle lacks a vertex");
}

Collider::Shape SceneryCollider::MakeShape(Vec3 scale) const {
  return {MakeScenery(boxes, vertices, triangles, scale)};
}

}  // namespace engine
