#include "engine/assets/Mesh.h"

namespace engine {
namespace {

constexpr std::uint32_t kClusterIndices = 3 * 32;

Cluster Enclose(const Mesh& mesh, std::uint32_t first, std::uint32_t count) {
  Bounds box;
  for (std::uint32_t i = first; i < first + count; ++i) box.Add(mesh.vertices[mesh.indices[i]].position);
  return {first, count, box.Center(), Length(box.HalfSize())};
}

}  // namespace

void Mesh::Survey() {
  bounds = {};
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);

  for (MeshPart& part : parts) {
    part.clusters.clear();
    const std::uint32_t end = part.firstIndex + part.indexCount;
    for (std::uint32_t first = part.firstIndex; first < end; first += kClusterIndices) {
      part.clusters.push_back(Enclose(*this, first, std::min(kClusterIndices, end - first)));
    }
  }
}

}  // namespace engine
