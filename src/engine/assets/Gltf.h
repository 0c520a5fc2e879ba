#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Mesh.h"

namespace engine {

struct GltfNode {
  std::string name;
  int parent = -1;
  std::vector<int> children;
  Vec3 position;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
  MeshPtr mesh;
  int skin = -1;
  std::string extras;  // JSON text, or empty
};

struct GltfSkin {
  std::vector<int> joints;  // nodes
  std::vector<Mat4> inverseBinds;
};

struct GltfChannel {
  enum class Property { Position, Rotation, Scale };

  int node = 0;
  Property property = Property::Position;
  bool stepped = false;
  std::vector<float> times;  // seconds, never descending, at least one
  std::vector<Vec4> values;  // one for each time: x, y, z, and w for a rotation (of length 1)
};

struct GltfAnimation {
  std::string name;
  std::vector<GltfChannel> channels;
  std::string extras;  // JSON text, or empty
};

// The contents of a .glb file in the engine's space. Every index is in range, every number finite, the nodes a forest.
struct Gltf {
  std::vector<GltfNode> nodes;
  std::vector<int> roots;
  std::vector<MeshPtr> meshes;
  std::vector<GltfSkin> skins;
  std::vector<GltfAnimation> animations;
};

using GltfPtr = std::shared_ptr<const Gltf>;

// `source` is its name as an asset, from which pictures outside it are found. Throws for a damaged file.
Gltf ReadGltf(std::span<const std::uint8_t> glb, std::string_view source);
// The same, letting go of the file's bytes once they are parsed: a town's file is tens of megabytes, which would
// otherwise stay in the heap beside the parsed buffers and the meshes made of them.
Gltf ReadGltf(std::string&& glb, std::string_view source);

}  // namespace engine
