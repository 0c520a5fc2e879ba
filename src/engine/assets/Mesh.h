#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Bounds.h"
#include "engine/assets/Material.h"

namespace engine {

struct Vertex {
  Vec3 position;
  glm::i8vec4 normal;      // 127 is 1; the last is padding
  glm::u8vec4 color{255};  // sRGB
  glm::u16vec2 uv{0};      // kUvOne is 1
};

// `normal` may have any length.
inline glm::i8vec4 PackNormal(Vec3 normal) {
  constexpr float kTiny = 1e-20F;
  return {normal * (127 / std::sqrt(glm::dot(normal, normal) + kTiny)), 0};
}

// Texture coordinates lie within 0 and 1, as in an atlas: nothing is tiled. A power of two keeps the corners of an
// atlas's patches exact; a point of a picture 4096 pixels wide is off by a sixteenth of a pixel at most.
inline constexpr float kUvOne = 32768;
inline bool FitsUv(Vec2 uv) { return uv == glm::clamp(uv, 0.0F, 1.0F); }
inline glm::u16vec2 PackUv(Vec2 uv) { return glm::u16vec2(glm::round(uv * kUvOne)); }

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

// Where consecutive vertices are, in whichever array holds them.
class Positions {
 public:
  Positions(const Vec3* first, std::size_t stride) : first(reinterpret_cast<const std::byte*>(first)), stride(stride) {}
  explicit Positions(std::span<const Vertex> vertices)
      : Positions(reinterpret_cast<const Vec3*>(vertices.data()), sizeof(Vertex)) {
    static_assert(offsetof(Vertex, position) == 0);
  }

  const Vec3& operator[](std::size_t i) const { return *reinterpret_cast<const Vec3*>(first + i * stride); }

 private:
  const std::byte* first;
  std::size_t stride;
};

inline constexpr std::size_t kMostVertices = 65536;

// Triangles in the engine's space. For a triangle a, b, c, cross(b - a, c - a) points out of its front.
struct Mesh {
  // Works out the bounds and the parts' clusters from the rest.
  void Survey();
  Positions VertexPositions() const;
  // Once a driver holds its vertices, a rigid mesh is only culled here, which needs no more than their positions.
  void KeepOnlyPositions() const;
  bool CanKeepOnlyPositions() const { return !vertices.empty() && influences.empty(); }
  bool KeepsOnlyPositions() const { return vertices.empty() && !positions.empty(); }

  std::string name;
  mutable std::vector<Vertex> vertices;
  std::vector<Influence> influences;   // one for each vertex, or none
  std::vector<std::uint16_t> indices;  // so a mesh has kMostVertices at most
  std::vector<MeshPart> parts;
  Bounds bounds;
  std::shared_ptr<const Mesh> far;      // the coarser stand-in, if there is one
  mutable std::vector<Vec3> positions;  // in place of `vertices`, once those are gone
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
