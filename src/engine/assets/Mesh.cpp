#include "engine/assets/Mesh.h"

namespace engine {
namespace {

constexpr std::uint32_t kClusterTriangles = 32;

Cluster Enclose(const Mesh& mesh, std::uint32_t first, std::uint32_t count) {
  Bounds box;
  for (std::uint32_t i = first * 3; i < (first + count) * 3; ++i) box.Add(mesh.vertices[mesh.indices[i]].position);
  return {first, count, box.Center(), Length(box.HalfSize())};
}

}  // namespace

void Mesh::Survey() {
  bounds = {};
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);

  planes.resize(indices.size() / 3);
  for (std::size_t i = 0; i < planes.size(); ++i) {
    const Vec3 a = vertices[indices[i * 3]].position;
    const Vec3 normal = glm::cross(vertices[indices[i * 3 + 1]].position - a, vertices[indices[i * 3 + 2]].position - a);
    planes[i] = Vec4(normal, -glm::dot(normal, a));
  }

  for (MeshPart& part : parts) {
    part.clusters.clear();
    const std::uint32_t end = (part.firstIndex + part.indexCount) / 3;
    for (std::uint32_t first = part.firstIndex / 3; first < end; first += kClusterTriangles) {
      part.clusters.push_back(Enclose(*this, first, std::min(kClusterTriangles, end - first)));
    }
  }
}

}  // namespace engine
