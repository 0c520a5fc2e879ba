/*
 * Finds nodes by name, poses them and turns a node tree into plain meshes. A node's matrix is
 * multiplied from the left by those of its parents, so results are in the space the root stands
 * in. Flattening copies the parts and leaves the model as it is; skinned parts are bent by the
 * bones found below their parent node.
 */
#include "kit/Model.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Error.h"

namespace forge {
namespace {

struct Found {
  const Node* node;
  Mat4 matrix;
};

// Goes depth first and tests a node before its children, so the first of several equal names wins.
// The matrix is put together on the way back up.
std::optional<Found> Search(const Node& node, std::string_view name) {
  if (node.name == name) return Found{&node, node.Matrix()};
  for (const Node& child : node.children) {
    if (const auto found = Search(child, name)) return Found{found->node, node.Matrix() * found->matrix};
  }
  return {};
}

Found Require(const Node& model, std::string_view name) {
  const auto found = Search(model, name);
  if (!found) Fail("model \"{}\" has no node \"{}\"", model.name, name);
  return *found;
}

void Deform(Mesh& mesh, const Node& figure) {
  std::array<Mat4, kBoneCount> bones;
  for (int i = 0; i < kBoneCount; ++i) {
    // Shifts a point from its place in the bind pose to the bone's origin, then along with the
    // posed bone. An unposed skeleton under an unmoved figure thus changes nothing.
    bones[i] = glm::translate(WorldMatrix(figure, NameOf(Bone(i))), -BindPosition(Bone(i)));
  }
  for (Vertex& vertex : mesh.vertices) {
    Mat4 blend(0);
    for (int i = 0; i < 4; ++i) blend += bones[int(vertex.weights.bones[i])] * vertex.weights.shares[i];
    vertex.position = blend * Vec4(vertex.position, 1);
    vertex.normal = Normalized(glm::mat3(blend) * vertex.normal);
  }
}

void Collect(const Node& node, const Mat4& outer, std::vector<Part>& parts) {
  const Mat4 matrix = outer * node.Matrix();
  if (!node.skinned) {
    for (const Part& part : node.parts) parts.emplace_back(part).mesh.Transform(matrix);
  }
  for (const Node& child : node.children) {
    Collect(child, matrix, parts);
    if (!child.skinned) continue;
    for (const Part& part : child.parts) {
      Deform(parts.emplace_back(part).mesh, node);
      // `Deform` already includes the matrix of `node`, because the bones are looked up from
      // there. Using `matrix` here would apply it twice. The skinned child's own matrix plays no
      // part.
      parts.back().mesh.Transform(outer);
    }
  }
}

}  // namespace

const Node& Node::Find(std::string_view wanted) const { return *Require(*this, wanted).node; }

// Casting the const away is allowed because this overload runs on a model that is not const.
Node& Node::Find(std::string_view wanted) { return const_cast<Node&>(std::as_const(*this).Find(wanted)); }

Node SkeletonNodes() {
  const auto nodeOf = [](Bone bone) { return Node{.name = NameOf(bone), .position = BindOffset(bone)}; };
  Node hips = nodeOf(Bone::Hips);
  // Each parent must already be in the tree, so bones have to be numbered after their parents,
  // with the hips first.
  for (int i = 1; i < kBoneCount; ++i) hips.Find(NameOf(ParentOf(Bone(i)))).Add(nodeOf(Bone(i)));
  return hips;
}

void ApplyAnimation(Node& model, const Animation& animation, float seconds) {
  for (const Track& track : animation.tracks) {
    // For keys at 0, 1 and 2, the time 1.5 has passed two, so it blends keys 1 and 2 by 0.5.
    // Before the first key and after the last, `from` equals `to` and that key holds.
    const std::size_t passed = std::ranges::upper_bound(track.times, seconds) - track.times.begin();
    const std::size_t from = passed > 0 ? passed - 1 : 0, to = std::min(passed, track.times.size() - 1);
    const float t = from == to ? 0 : (seconds - track.times.at(from)) / (track.times.at(to) - track.times[from]);
    Node& node = model.Find(track.node);
    // An empty list leaves the node's own value in place.
    if (!track.positions.empty()) node.position = Lerp(track.positions.at(from), track.positions.at(to), t);
    if (!track.rotations.empty()) node.rotation = Slerp(track.rotations.at(from), track.rotations.at(to), t);
    if (!track.scales.empty()) node.scale = Lerp(track.scales.at(from), track.scales.at(to), t);
  }
}

Mat4 WorldMatrix(const Node& model, std::string_view name) { return Require(model, name).matrix; }

std::vector<Part> Flatten(const Node& model) {
  std::vector<Part> parts;
  Collect(model, Mat4(1), parts);
  return parts;
}

Mesh Merged(const Node& model) {
  Mesh merged;
  for (const Part& part : Flatten(model)) merged += part.mesh;
  return merged;
}

}  // namespace forge
