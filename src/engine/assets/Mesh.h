#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bounds.h"
#include "engine/assets/Material.h"

namespace engine {

struct Vertex {
  Vec3 position;
  glm::i8vec4 normal;      // 127 is 1; the last is padding
  glm::u8vec4 color{255};  // sRGB
  Vec2 uv;
};

// `normal` may have any length.
inline glm::i8vec4 PackNormal(Vec3 normal) {
  constexpr float kTiny = 1e-20F;
  return {normal * (127 / std::sqrt(glm::dot(normal, normal) + kTiny)), 0};
}

// The joints that move one vertex, heaviest first. The weights add up to 1.
struct Influence {
  std::array<std::uint8_t, 4> joints{};
  Vec4 weights;
};

// A few consecutive triangles within a sphere, which are culled as one.
struct Cluster {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Vec3 center;
  float radius = 0;
};

// A run of indices drawn with one material.
struct MeshPart {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Material material;
  std::vector<Cluster> clusters;
};

// Triangles in the engine's space. For a triangle a, b, c, cross(b - a, c - a) points out of its front.
struct Mesh {
  // Works out the bounds and the parts' clusters from the rest.
  void Survey();

  std::string name;
  std::vector<Vertex> vertices;
  std::vector<Influence> influences;  // one for each vertex, or none
  std::vector<std::uint32_t> indices;
  std::vector<MeshPart> parts;
  Bounds bounds;
  std::shared_ptr<const Mesh> far;  // the coarser stand-in, if there is one
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
