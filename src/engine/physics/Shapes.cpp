/*
 * Builds the Bullet shapes that colliders use, with the lengths of boxes, spheres and capsules
 * brought into a workable range first. Scenery becomes one compound of boxes and at most one
 * triangle mesh, which owns all that it refers to.
 */
#include "engine/physics/Shapes.h"

#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

constexpr float kSmallest = 0.002F;
constexpr float kLargest = 1e5F;

// A mirrored size of -2 counts as 2, and 0 becomes 0.002.
float Sane(float length) { return std::clamp(std::abs(length), kSmallest, kLargest); }

// Bullet's shapes do not own their parts.
struct SceneryShape : btCompoundShape {
  void Add(ShapePtr part, const btTransform& pose) {
    addChildShape(pose, part.get());
    parts.push_back(std::move(part));
  }

  // The mesh shape in `parts` only points to these triangles. Being declared first, they are
  // destroyed after it.
  btTriangleMesh mesh;
  std::vector<ShapePtr> parts;
};

}  // namespace

ShapePtr MakeBox(Vec3 size) {
  // Bullet takes half the size.
  return std::make_shared<btBoxShape>(btVector3(Sane(size.x), Sane(size.y), Sane(size.z)) / 2);
}

ShapePtr MakeSphere(float radius) { return std::make_shared<btSphereShape>(Sane(radius)); }

ShapePtr MakeCapsule(float radius, float length) {
  // Bullet's height runs between the cap centres, so the whole capsule is `length` plus two radii
  // long.
  return std::make_shared<btCapsuleShape>(Sane(radius), Sane(length));
}

ShapePtr MakeScenery(std::span<const float> boxes, std::span<const float> vertices, std::span<const int> triangles,
                     Vec3 scale) {
  auto scenery = std::make_shared<SceneryShape>();
  for (size_t i = 0; i < boxes.size(); i += kNumbersPerBox) {
    // Three vectors make a box: centre, size, Euler angles.
    const auto vector = [&](size_t n) { return glm::make_vec3(&boxes[i + 3 * n]); };
    scenery->Add(MakeBox(vector(1) * scale), ToBullet(vector(0) * scale, Euler(vector(2))));
  }
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const auto corner = [&](size_t n) {
      return ToBullet(glm::make_vec3(&vertices[3 * static_cast<size_t>(triangles[i + n])]) * scale);
    };
    scenery->mesh.addTriangle(corner(0), corner(1), corner(2));
  }
  if (!triangles.empty()) {
    // The shape builds its tree from the mesh right here, so all triangles must have been added
    // before.
    scenery->Add(std::make_shared<btBvhTriangleMeshShape>(&scenery->mesh, true), btTransform::getIdentity());
  }
  return scenery;
}

}  // namespace engine
