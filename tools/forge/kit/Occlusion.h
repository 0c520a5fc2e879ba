#pragma once

#include <optional>

#include "kit/Mesh.h"

namespace forge {

// A bounding volume hierarchy over a copy of a mesh's triangles.
class Bvh {
 public:
  struct Hit {
    float distance;
    int triangle;  // its place in the mesh
    Vec2 shares;   // of its second and third corner
  };

  explicit Bvh(const Mesh& mesh);

  std::optional<Hit> Cast(const Ray& ray, float reach) const { return Trace(ray, reach, Search::Nearest); }
  // Passes through the backs of triangles.
  std::optional<Hit> CastAtFronts(const Ray& ray, float reach) const { return Trace(ray, reach, Search::NearestFront); }
  bool Blocks(const Ray& ray, float reach) const { return Trace(ray, reach, Search::Any).has_value(); }

 private:
  enum class Search { Nearest, NearestFront, Any };
  struct Triangle {
    Vec3 corner, edge1, edge2;
    int index;
  };
  // A branch has no count; its children are at `first` and `first + 1`.
  struct Cell {
    Bounds bounds;
    int first = 0, count = 0;
  };

  void Divide(int cell, int depth);
  std::optional<Hit> Trace(const Ray& ray, float reach, Search search) const;
  static std::optional<Hit> Meet(const Triangle& triangle, const Ray& ray, float reach, Search search);

  std::vector<Triangle> triangles;
  std::vector<Cell> cells;
};

struct Occlusion {
  float reach = 1;  // metres
  float strength = 0.6F;
  int rays = 32;
  Color shadow = Hex(0x1a1830);  // what the paint is multiplied towards
  bool frontsOnly = false;       // keeps vertices light that are buried in another shape, as where a limb meets a trunk
};

// Darkens the paint in creases and corners. Glowing vertices keep theirs.
void BakeOcclusion(Mesh& mesh, const Bvh& surroundings, const Occlusion& occlusion = {});
inline void BakeOcclusion(Mesh& mesh, const Occlusion& occlusion = {}) { BakeOcclusion(mesh, Bvh(mesh), occlusion); }

}  // namespace forge
