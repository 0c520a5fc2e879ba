#pragma once

#include <list>
#include <memory>
#include <string>

#include "kit/Image.h"
#include "kit/Mesh.h"

namespace forge {

// Within a model, materials of one name are one material.
struct Material {
  std::string name = "Paint";
  Color color;
  std::shared_ptr<const Image> texture;  // stored inside the model
  float shine = 0;
  bool transparent = false;  // alpha is opacity, not the lack of glow
  bool twoSided = false;
  std::string textureUri;  // relative to the model: refer to this PNG instead of storing `texture`
  float metal = 0;         // mirrors the sky in `color`, and keeps only the light and dark of the paint
};

struct Part {
  Mesh mesh;
  Material material;
};

// A model is its root node: Node gun{"1001", {{body, steel}, {grip}}}; gun.Add({.name = "FirePoint", .position = tip});
struct Node {
  // The reference stays good while more are added.
  Node& Add(Node child) { return children.emplace_back(std::move(child)); }
  // This node or one below it; fails when there is none.
  Node& Find(std::string_view wanted);
  const Node& Find(std::string_view wanted) const;
  Mat4 Matrix() const { return Compose(position, rotation, scale); }

  std::string name;
  std::vector<Part> parts;
  Vec3 position;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
  std::string extras;          // a JSON object as text, or empty
  std::vector<Part> farParts;  // the stand-in for the distance
  bool skinned = false;        // the parts follow the skeleton that is this node's sibling
  std::list<Node> children;
};

// The node "Hips" with all bones below it, in the bind pose.
Node SkeletonNodes();

// Keys of one node, joined linearly. Each list of values is empty or as long as `times`.
struct Track {
  std::string node;
  std::vector<float> times;  // seconds
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
  std::vector<Vec3> scales;
};

struct Animation {
  std::string name;
  std::vector<Track> tracks;
  std::string extras;  // a JSON object as text, or empty
};

// Moves the model's nodes to where the animation has them at that time.
void ApplyAnimation(Node& model, const Animation& animation, float seconds);
// From the named node's space to the space that the model stands in.
Mat4 WorldMatrix(const Node& model, std::string_view name);
// All parts where they stand, skinned ones in their pose.
std::vector<Part> Flatten(const Node& model);
// The same as one mesh, to measure or to cast rays at.
Mesh Merged(const Node& model);

// Binary glTF 2.0; the same model always gives the same bytes.
void WriteModel(const Path& file, const Node& model, const std::vector<Animation>& animations = {});
// Reads the nodes and parts of a file that WriteModel made, so that one workshop can photograph another's work.
Node ReadModel(const Path& file);

}  // namespace forge
