/*
 * Sorts a mesh's triangles into a tree of boxes, casts rays through it and darkens vertex paint by
 * what they hit. Divide reorders the copied triangles in place, so that a leaf is a run of
 * neighbours in one list. Trace walks the tree and leaves single triangles to Meet; BakeOcclusion
 * sends a fan of rays through it from each vertex.
 */
#include "kit/Occlusion.h"

#include <algorithm>
#include <span>

namespace forge {
namespace {

constexpr int kLeafSize = 4;
constexpr int kDeepestMiddleSplit = 40;
// Each level leaves at most one more cell waiting. After depth 40 at most 29 halvings lead to a
// leaf, so Trace needs no more than 71 entries.
constexpr int kStackSize = 96;
constexpr float kMiss = 1e30F;
constexpr float kGoldenAngle = 2.39996323F;

struct Pending {
  int cell;
  float distance;
};

// The last entry and the first exit over three pairs of planes bound the stretch inside: entries
// 2, 3, 1 and exits 5, 9, 4 give 3. An origin inside gives 0.
float EntryDistance(const Bounds& bounds, Vec3 origin, Vec3 inverseDirection) {
  const Vec3 a = (bounds.min - origin) * inverseDirection, b = (bounds.max - origin) * inverseDirection;
  const float entry = std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::max(std::min(a.z, b.z), 0.0F));
  const float exit = std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::max(a.z, b.z));
  return entry <= exit * 1.00001F ? entry : kMiss;
}

// The share of the sky above a vertex that is hidden; near things count for more.
float Hidden(const Vertex& vertex, const Bvh& surroundings, const Occlusion& occlusion) {
  const Quat toSurface = FromToRotation(kForward, vertex.normal);
  const float lift = occlusion.reach * 0.01F;
  float hidden = 0;
  for (int i = 0; i < occlusion.rays; ++i) {
    // Equal areas of a disc are lifted to a hemisphere, which crowds the rays around the normal:
    // of 32 the first has radius 0.125 and height 0.992.
    const float spread = (float(i) + 0.5F) / float(occlusion.rays), angle = float(i) * kGoldenAngle;
    const Vec3 way =
        toSurface * Vec3(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(spread), std::sqrt(1 - spread));
    const Ray ray{vertex.position + (vertex.normal + way) * lift, way};
    const auto hit = occlusion.frontsOnly ? surroundings.CastAtFronts(ray, occlusion.reach)
                                          : surroundings.Cast(ray, occlusion.reach);
    if (hit) hidden += 1 - Ramp(0.3F, 1, hit->distance / occlusion.reach);
  }
  return hidden / float(occlusion.rays);
}

}  // namespace

Bvh::Bvh(const Mesh& mesh) {
  for (int i = 0; i < mesh.TriangleCount(); ++i) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i * 3 + k]].position; };
    triangles.push_back({corner(0), corner(1) - corner(0), corner(2) - corner(0), i});
  }
  if (triangles.empty()) return;
  cells.push_back({.count = mesh.TriangleCount()});
  Divide(0, 0);
}

void Bvh::Divide(int cell, int depth) {
  const int first = cells[cell].first, count = cells[cell].count;
  const std::span own(triangles.begin() + first, count);
  const auto middle = [](const Triangle& triangle) {
    return triangle.corner + (triangle.edge1 + triangle.edge2) / 3.0F;
  };
  Bounds middles;
  for (const Triangle& triangle : own) {
    for (const Vec3& edge : {kZero, triangle.edge1, triangle.edge2}) cells[cell].bounds.Include(triangle.corner + edge);
    middles.Include(middle(triangle));
  }
  if (count <= kLeafSize) return;

  const Vec3 extent = middles.Extent();
  const int axis = std::max({0, 1, 2}, [&](int a, int b) { return extent[a] < extent[b]; });
  const float plane = middles.Centre()[axis];
  const auto split = std::partition(own.begin(), own.end(), [&](const auto& t) { return middle(t)[axis] < plane; });
  int below = int(split - own.begin());
  // Without this, triangles whose middles coincide would all land on one side and recurse forever;
  // ten of them become five and five.
  if (below == 0 || below == count || depth > kDeepestMiddleSplit) below = count / 2;

  // Both children are added before either is divided, as Trace expects them side by side. Cells
  // are reached by index because growing the list may move them.
  const int child = int(cells.size());
  cells.push_back({.first = first, .count = below});
  cells.push_back({.first = first + below, .count = count - below});
  cells[cell].first = child;
  cells[cell].count = 0;
  Divide(child, depth + 1);
  Divide(child + 1, depth + 1);
}

std::optional<Bvh::Hit> Bvh::Meet(const Triangle& triangle, const Ray& ray, float reach, Search search) {
  constexpr float kSeam = 1e-5F;
  const Vec3 across = glm::cross(ray.direction, triangle.edge2), offset = ray.origin - triangle.corner;
  const float inverse = 1 / glm::dot(triangle.edge1, across);
  const float u = glm::dot(offset, across) * inverse;
  // Written as a negated test so that a NaN from a ray parallel to the triangle fails too.
  if (!(u >= -kSeam && u <= 1 + kSeam)) return {};
  const Vec3 up = glm::cross(offset, triangle.edge1);
  const float v = glm::dot(ray.direction, up) * inverse, distance = glm::dot(triangle.edge2, up) * inverse;
  if (!(v >= -kSeam && u + v <= 1 + kSeam && distance > 0 && distance < reach)) return {};
  if (search == Search::NearestFront && inverse < 0) return {};
  return Hit{distance, triangle.index, {u, v}};
}

std::optional<Bvh::Hit> Bvh::Trace(const Ray& ray, float reach, Search search) const {
  if (cells.empty()) return {};
  // Keeps a zero component from becoming infinite, which could give NaN in EntryDistance.
  const Vec3 inverse = 1.0F / (ray.direction + 1e-20F);
  const auto entry = [&](int cell) { return Pending{cell, EntryDistance(cells[cell].bounds, ray.origin, inverse)}; };
  std::array<Pending, kStackSize> stack;
  stack[0] = entry(0);
  std::optional<Hit> nearest;
  for (int size = 1; size > 0;) {
    const Pending pending = stack[--size];
    if (pending.distance >= reach) continue;
    const Cell& cell = cells[pending.cell];
    if (cell.count == 0) {
      const Pending a = entry(cell.first), b = entry(cell.first + 1);
      // The nearer child goes on top, so its hits can shorten `reach` and let the other be
      // skipped.
      stack[size++] = a.distance < b.distance ? b : a;
      stack[size++] = a.distance < b.distance ? a : b;
    }
    for (int i = cell.first; i < cell.first + cell.count; ++i) {
      const auto hit = Meet(triangles[i], ray, reach, search);
      if (!hit) continue;
      if (search == Search::Any) return hit;
      nearest = hit;
      // Meet accepts only hits under `reach`, so a later one is nearer and can replace `nearest`
      // without a comparison.
      reach = hit->distance;
    }
  }
  return nearest;
}

void BakeOcclusion(Mesh& mesh, const Bvh& surroundings, const Occlusion& occlusion) {
  ParallelFor(int(mesh.vertices.size()), [&](int index) {
    Vertex& vertex = mesh.vertices[index];
    // Alpha scales the effect, so alpha 0 keeps its paint. Half hidden at strength 0.6 and alpha 1
    // gives 0.3.
    const float darkness = Hidden(vertex, surroundings, occlusion) * occlusion.strength * vertex.color.a;
    vertex.color = vertex.color * Lerp(kWhite, occlusion.shadow, darkness);
  });
}

}  // namespace forge
