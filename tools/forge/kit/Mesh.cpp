/*
 * Builds and reshapes triangle meshes through chainable calls that change the mesh and return it.
 * Three successive indices form one triangle. The simple edits touch vertices in place, while
 * `Keep`, `Subdivide` and `PaintFaces` copy triangles out as unshared corners into a new mesh and
 * let `Weld` join equal ones again. Rotation, scaling and reflection all end in `Transform`, which
 * keeps normals and winding in step with the positions.
 */
#include "kit/Mesh.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace forge {
namespace {

// Half of the first two, then a third of the way to the last, gives each corner 1/2 * 2/3 = 1/3 of
// the position.
Vertex MiddleOf(const Mesh& mesh, std::size_t firstIndex) {
  const auto corner = [&](int i) -> const Vertex& { return mesh.vertices[mesh.indices[firstIndex + i]]; };
  return Blend(Blend(corner(0), corner(1), 0.5F), corner(2), 1.0F / 3);
}

// (a, b, c) becomes (a, c, b), which turns the cross product round. Normals are left alone, so
// callers must see to those themselves.
void ReverseWinding(Mesh& mesh) {
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

void AddTriangle(Mesh& mesh, const std::array<Vertex, 3>& corners) {
  for (const Vertex& corner : corners) {
    // Taken before the vertex is added, so the size is the index that the vertex is about to get.
    mesh.indices.push_back(mesh.vertices.size());
    mesh.vertices.push_back(corner);
  }
}

std::array<Vertex, 3> CornersOf(const Mesh& mesh, std::size_t firstIndex) {
  const auto* index = &mesh.indices[firstIndex];
  return {mesh.vertices[index[0]], mesh.vertices[index[1]], mesh.vertices[index[2]]};
}

// Whether an edge is halved depends on that edge alone, so neighbours always agree and no crack opens.
void AddSubdivided(Mesh& mesh, std::array<Vertex, 3> corners, float longestEdge) {
  const auto length = [&](int edge) { return Distance(corners[edge].position, corners[(edge + 1) % 3].position); };
  const int longest = std::max({0, 1, 2}, [&](int a, int b) { return length(a) < length(b); });
  // Each split halves one edge, so the limit must lie well above zero for the recursion to end
  // soon.
  if (length(longest) <= longestEdge) return AddTriangle(mesh, corners);
  // Brings the longest edge to corners 0 and 1 and keeps the cyclic order, hence the winding: with
  // edge 2 the longest, (a, b, c) becomes (c, a, b).
  std::rotate(corners.begin(), corners.begin() + longest, corners.end());
  const Vertex middle = Blend(corners[0], corners[1], 0.5F);
  AddSubdivided(mesh, {corners[0], middle, corners[2]}, longestEdge);
  AddSubdivided(mesh, {middle, corners[1], corners[2]}, longestEdge);
}

}  // namespace

Weights Blend(const Weights& from, const Weights& to, float t) {
  if (from.bones == to.bones && from.shares == to.shares) return from;
  // One slot per bone, so a bone that occurs on both sides gets the sum of its shares.
  std::array<float, kBoneCount> shares{};
  for (int i = 0; i < 4; ++i) {
    shares[int(from.bones[i])] += from.shares[i] * (1 - Clamp01(t));
    shares[int(to.bones[i])] += to.shares[i] * Clamp01(t);
  }
  Weights blend;
  // Takes the heaviest slot and clears it, four times over, which yields the falling order that
  // `Weights` promises. Once no share is left, the first slot wins with a share of 0.
  for (int i = 0; i < 4; ++i) {
    float* heaviest = std::ranges::max_element(shares);
    blend.bones[i] = Bone(heaviest - shares.data());
    blend.shares[i] = *heaviest;
    *heaviest = 0;
  }
  // Dropping the fifth and later bones loses weight: eight bones of 0.125 leave 0.5 in four, which
  // this brings back to 0.25 each.
  blend.shares /= glm::dot(blend.shares, Vec4(1));
  return blend;
}

Vertex Blend(const Vertex& from, const Vertex& to, float t) {
  return {Lerp(from.position, to.position, t), Normalized(Lerp(from.normal, to.normal, t)), Lerp(from.uv, to.uv, t),
          Lerp(from.color, to.color, t), Blend(from.weights, to.weights, t)};
}

Mesh& Mesh::operator+=(const Mesh& other) {
  // Appending to the list being walked would invalidate the loop's iterators, so adding a mesh to
  // itself works from a copy.
  if (&other == this) return *this += Mesh(other);
  // Must come before the vertices are appended, because the shift is the number of vertices
  // present until then.
  for (const std::uint32_t index : other.indices) indices.push_back(index + vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  return *this;
}

// Makes a fan around the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). The
// cross products are summed unnormalized, so large triangles decide the normal and slivers hardly
// count. The vertices are new, so faces share none.
Mesh& Mesh::AddFace(const std::vector<Vec3>& corners, Color color) {
  const std::uint32_t first = vertices.size();
  Vec3 area;
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
  const Vec3 normal = area == kZero ? kUp : glm::normalize(area);
  for (const Vec3& corner : corners) vertices.push_back({.position = corner, .normal = normal, .color = color});
  return *this;
}

Mesh& Mesh::Transform(const Mat4& matrix) {
  // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
  // halves a normal's x. The matrix must be invertible, so no scale factor may be 0.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vertex& vertex : vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = Normalized(forNormals * vertex.normal);
  }
  // A negative determinant means a reflection, which would leave the triangles facing inwards.
  if (glm::determinant(forNormals) < 0) ReverseWinding(*this);
  return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
  for (Vertex& vertex : vertices) vertex.position += offset;
  return *this;
}

Mesh& Mesh::Turn(Vec3 eulerDegrees, Vec3 pivot) { return Rotate(Euler(eulerDegrees), pivot); }

// The offset brings the pivot back to itself: a half turn about y takes (1, 0, 0) to (-1, 0, 0),
// and the offset (2, 0, 0) returns it.
Mesh& Mesh::Rotate(Quat rotation, Vec3 pivot) { return Transform(Compose(pivot - rotation * pivot, rotation, kOne)); }

Mesh& Mesh::Scale(Vec3 factors) { return Transform(glm::scale(Mat4(1), factors)); }

// Finds the new normal by moving two points close beside each vertex and crossing the slopes. So
// `move` runs three times per vertex, also for points off the mesh, and must depend on nothing but
// its argument.
Mesh& Mesh::Warp(const std::function<Vec3(Vec3)>& move) {
  constexpr float kStep = 0.002F;
  for (Vertex& vertex : vertices) {
    const Vec3 moved = move(vertex.position);
    // A normal close to vertical has almost no cross product with up, hence the other axis.
    const Vec3 tangent = Normalized(glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.9F ? kUp : kRight));
    const auto slope = [&](Vec3 way) { return (move(vertex.position + way * kStep) - moved) / kStep; };
    const Vec3 normal = Normalized(glm::cross(slope(tangent), slope(glm::cross(vertex.normal, tangent))));
    // Where the warp flattens the surroundings to a line or point there is no new normal, and the
    // old one stays.
    if (normal != kZero) vertex.normal = normal;
    vertex.position = moved;
  }
  return *this;
}

Mesh& Mesh::Roughen(float amount, float size) {
  return Warp([=](Vec3 point) {
    // Three distant samples let the axes shift independently. The shift is computed from the point
    // alone, so vertices sharing a place get the same one.
    const Vec3 at = point / size;
    return point + (Vec3(Noise(at), Noise(at + 17.3F), Noise(at - 41.7F)) * 2.0F - 1.0F) * amount;
  });
}

Mesh& Mesh::FlipX() {
  for (Vertex& vertex : vertices) {
    for (Bone& bone : vertex.weights.bones) bone = Opposite(bone);
  }
  return Scale({-1, 1, 1});
}

// The copy is complete before anything is appended. Vertices on x = 0 then exist twice.
Mesh& Mesh::Mirror() { return *this += Mesh(*this).FlipX(); }

Mesh& Mesh::TurnInsideOut() {
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
  ReverseWinding(*this);
  return *this;
}

Mesh& Mesh::TwoSided() { return *this += Mesh(*this).TurnInsideOut(); }

Mesh& Mesh::Keep(const std::function<bool(const Vertex&)>& test) {
  Mesh kept;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    if (test(MiddleOf(*this, i))) AddTriangle(kept, CornersOf(*this, i));
  }
  return *this = kept.Weld();
}

Mesh& Mesh::Subdivide(float longestEdge) {
  Mesh fine;
  for (std::size_t i = 0; i < indices.size(); i += 3) AddSubdivided(fine, CornersOf(*this, i), longestEdge);
  return *this = fine.Weld();
}

Mesh& Mesh::Paint(Color color) {
  return Paint([=](const Vertex&) { return color; });
}

// The rule sees the vertex with its present colour, so it can build on earlier paint, as
// `Gradient` and `Glow` do.
Mesh& Mesh::Paint(const Rule& rule) {
  for (Vertex& vertex : vertices) vertex.color = rule(vertex);
  return *this;
}

Mesh& Mesh::PaintFaces(const Rule& rule) {
  Mesh painted;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    std::array<Vertex, 3> corners = CornersOf(*this, i);
    // Neighbours of different colours stay unwelded at their border, which keeps it crisp.
    corners[0].color = corners[1].color = corners[2].color = rule(MiddleOf(*this, i));
    AddTriangle(painted, corners);
  }
  return *this = painted.Weld();
}

Mesh& Mesh::Gradient(float bottom, float top) {
  const Bounds bounds = Measure();
  // The lower limit avoids a division by zero for a flat mesh, which gets `bottom` throughout.
  const float height = std::max(bounds.Extent().y, 1e-6F);
  return Paint(
      [&](const Vertex& v) { return Shade(v.color, Lerp(bottom, top, (v.position.y - bounds.min.y) / height)); });
}

Mesh& Mesh::Glow(float glow) {
  return Paint([=](const Vertex& vertex) { return Glowing(vertex.color, glow); });
}

Mesh& Mesh::MapUv(const std::function<Vec2(const Vertex&)>& rule) {
  for (Vertex& vertex : vertices) vertex.uv = rule(vertex);
  return *this;
}

Mesh& Mesh::Bind(Weights weights) {
  return Bind([=](Vec3) { return weights; });
}

// Rules see positions as they are at this moment; moving the mesh later leaves the weights as they
// were.
Mesh& Mesh::Bind(const std::function<Weights(Vec3)>& rule) {
  for (Vertex& vertex : vertices) vertex.weights = rule(vertex.position);
  return *this;
}

// An empty mesh gives the initial inverted bounds, with `min` above `max`.
Bounds Mesh::Measure() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

}  // namespace forge
