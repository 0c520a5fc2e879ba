/*
 * Works out what culling needs, a mesh's bounds and a sphere around each cluster, and can reduce a
 * rigid mesh to bare positions. Survey works before and after that, as VertexPositions picks the
 * array in use.
 */
#include "engine/assets/Mesh.h"

namespace engine {
namespace {

constexpr std::uint32_t kClusterIndices = 3 * 32;

Cluster Enclose(const Mesh& mesh, std::uint32_t first, std::uint32_t count) {
  Bounds box;
  const Positions positions = mesh.VertexPositions();
  for (std::uint32_t i = first; i < first + count; ++i) box.Add(positions[mesh.indices[i]]);
  // Half the box's diagonal reaches its corners, so the sphere holds every vertex, if not tightly.
  return {first, count, box.Center(), Length(box.HalfSize())};
}

}  // namespace

void Mesh::Survey() {
  bounds = {};
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  for (const Vec3& position : positions) bounds.Add(position);

  for (MeshPart& part : parts) {
    part.clusters.clear();
    const std::uint32_t end = part.firstIndex + part.indexCount;
    // A part of 300 indices gives clusters of 96, 96, 96 and 12.
    for (std::uint32_t first = part.firstIndex; first < end; first += kClusterIndices) {
      part.clusters.push_back(Enclose(*this, first, std::min(kClusterIndices, end - first)));
    }
  }
}

Positions Mesh::VertexPositions() const {
  return vertices.empty() ? Positions(positions.data(), sizeof(Vec3)) : Positions(vertices);
}

void Mesh::KeepOnlyPositions() const {
  if (!CanKeepOnlyPositions()) return;
  positions.reserve(vertices.size());
  for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
  // Assigning a new vector frees the memory, which clear() would keep. Positions taken earlier
  // dangle from here on.
  vertices = std::vector<Vertex>();
}

}  // namespace engine
