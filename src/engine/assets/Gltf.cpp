/*
 * Turns the bytes of a .glb file into a Gltf: the container is checked, tinygltf parses it, and
 * Convert builds meshes, skins, nodes and animations. Nodes come after meshes and skins because
 * they refer to the converted ones, and are linked once all of them exist. Positions, rotations
 * and matrices are mirrored by kMirror on the way, so anything new that is read from the file has
 * to be mirrored alike. Failures are raised again with the source's name in front.
 */
#include "engine/assets/Gltf.h"

#include <cstring>

#include <glm/gtx/matrix_decompose.hpp>

#include "engine/assets/GltfData.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

using gltf::Element;
using gltf::kMirror;
using gltf::ReadAccessor;
using gltf::ReadNumbers;

constexpr int kDeepestTree = 128;

// The parser trusts the lengths in the container, so they are checked here.
void CheckContainer(std::span<const std::uint8_t> glb) {
  constexpr std::size_t kHeaderBytes = 12;
  constexpr std::size_t kChunkHeaderBytes = 8;
  const auto word = [glb](std::size_t offset) {
    std::uint32_t value = 0;
    if (offset + sizeof value > glb.size()) Fail("the file is cut short");
    // Copied, since the offset need not be aligned for a 32-bit read.
    std::memcpy(&value, glb.data() + offset, sizeof value);
    return value;
  };
  std::size_t end = kHeaderBytes;
  // Each chunk begins with its length. Chunks of 100 and 40 bytes end at 12 + 8 + 100 = 120 and
  // 120 + 8 + 40 = 168, which has to match both the number of bytes and the total in the header's
  // last word. A length that reaches too far ends the loop past the size and fails below.
  do end += kChunkHeaderBytes + word(end);
  while (end < glb.size());
  if (end != glb.size() || word(kHeaderBytes - 4) != glb.size()) Fail("not a whole .glb file");
}

tinygltf::Model Parse(std::span<const std::uint8_t> glb) {
  CheckContainer(glb);
  tinygltf::TinyGLTF parser;
  // Fills the extras_json_string that nodes and animations copy.
  parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
  // Images are decoded later, once their place in the buffer has been checked, and the parser opens no file.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  parser.SetFsCallbacks({});
  tinygltf::Model file;
  std::string error;
  std::string warning;
  if (!parser.LoadBinaryFromMemory(&file, &error, &warning, glb.data(), glb.size()))
    Fail("{}", Split(error, '\n').front());
  return file;
}

Vec4 MirrorRotation(Vec4 xyzw) {
  const float length = glm::length(xyzw);
  if (length == 0) Fail("a rotation is all zeros");
  // A mirror reverses the sense of a turn, so the vector part takes -kMirror where positions take
  // kMirror. Dividing by the length makes it a unit quaternion.
  return xyzw * Vec4(-kMirror, 1) / length;
}

Mat4 MirrorMatrix(const Mat4& matrix) {
  const Mat4 mirror = Compose(kZero, kNoRotation, kMirror);
  // The right-hand mirror takes a mirrored point back to the file's axes, and the left-hand one
  // mirrors the result again.
  return mirror * matrix * mirror;
}

void ReadPlacement(const tinygltf::Node& source, GltfNode& node) {
  const Vec4 rotation = MirrorRotation(ReadNumbers(source.rotation, {0, 0, 0, 1}));
  node.position = Vec3(ReadNumbers(source.translation, {})) * kMirror;
  node.rotation = Quat(rotation.w, Vec3(rotation));
  // Scale needs no mirroring: along the axes, the two mirrors cancel out.
  node.scale = ReadNumbers(source.scale, Vec4(1));
  // A full matrix replaces the three parts read above.
  if (source.matrix.size() != 16) return;
  Mat4 matrix;
  // The numbers run column by column, so column 2 starts at number 8.
  for (int i = 0; i < 4; ++i) matrix[i] = ReadNumbers({source.matrix.begin() + i * 4, source.matrix.end()}, {});
  Vec3 skew;
  Vec4 perspective;
  // Skew and perspective have no place in a node and are dropped.
  if (!glm::decompose(MirrorMatrix(matrix), node.scale, node.rotation, node.position, skew, perspective)) {
    Fail("the matrix of node \"{}\" is degenerate", node.name);
  }
}

void CheckSkinning(const GltfNode& node, const GltfSkin& skin) {
  // The meshes linked through `far` are drawn with the same skin, so each has to fit it too.
  for (const Mesh* mesh = node.mesh.get(); mesh != nullptr; mesh = mesh->far.get()) {
    const auto fits = [&](const Influence& influence) {
      // Influences index the skin's joints, so the largest index has to stay below their count.
      return std::ranges::max(influence.joints) < skin.joints.size();
    };
    if (mesh->influences.empty() || !std::ranges::all_of(mesh->influences, fits)) {
      Fail("mesh \"{}\" does not fit the skin of node \"{}\"", mesh->name, node.name);
    }
  }
}

GltfNode ReadNode(const tinygltf::Node& source, const Gltf& model) {
  GltfNode node{.name = source.name, .children = source.children, .extras = source.extras_json_string};
  ReadPlacement(source, node);
  // A node without a mesh leaves before its skin is looked at.
  if (source.mesh < 0) return node;
  node.mesh = Element(model.meshes, source.mesh, "mesh");
  if (source.skin < 0) return node;
  node.skin = source.skin;
  CheckSkinning(node, Element(model.skins, node.skin, "skin"));
  return node;
}

void LinkNodes(Gltf& model) {
  const int count = int(model.nodes.size());
  for (int parent = 0; parent < count; ++parent) {
    for (const int child : model.nodes[parent].children) {
      // Also catches a child that one parent lists twice.
      if (Element(model.nodes, child, "node").parent >= 0) Fail("node {} has two parents", child);
      model.nodes[child].parent = parent;
    }
  }
  for (int node = 0; node < count; ++node) {
    if (model.nodes[node].parent < 0) model.roots.push_back(node);
    // Climbing from a node inside a ring would never reach a root; the depth limit ends it. The
    // node itself counts, so a chain of 128 nodes passes and one of 129 fails.
    for (int above = node, depth = 0; above >= 0; above = model.nodes[above].parent) {
      if (++depth > kDeepestTree) Fail("node {} is its own ancestor, or nested too deeply", node);
    }
  }
}

GltfSkin ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& source) {
  // Identity matrices stand when the file gives no inverse binds.
  GltfSkin skin{source.joints, std::vector(source.joints.size(), Mat4(1))};
  for (const int joint : skin.joints) Element(file.nodes, joint, "node");
  if (source.inverseBindMatrices < 0) return skin;
  const auto columns = ReadAccessor(file, source.inverseBindMatrices);
  // A matrix takes four columns, so two joints need eight; more than needed is accepted.
  if (columns.size() < skin.joints.size() * 4) Fail("a skin has fewer bind matrices than joints");
  for (std::size_t i = 0; i < skin.joints.size(); ++i) {
    skin.inverseBinds[i] = MirrorMatrix({columns[i * 4], columns[i * 4 + 1], columns[i * 4 + 2], columns[i * 4 + 3]});
  }
  return skin;
}

GltfChannel ReadChannel(const tinygltf::Model& file, const tinygltf::AnimationChannel& source,
                        const tinygltf::AnimationSampler& sampler) {
  using enum GltfChannel::Property;
  static const std::map<std::string, GltfChannel::Property> kProperties{
      {"translation", Position}, {"rotation", Rotation}, {"scale", Scale}};
  Element(file.nodes, source.target_node, "node");
  GltfChannel channel{source.target_node, Lookup(kProperties, source.target_path, "animated property"),
                      sampler.interpolation == "STEP"};
  for (const Vec4& time : ReadAccessor(file, sampler.input)) channel.times.push_back(time.x);
  channel.values = ReadAccessor(file, sampler.output);
  // Cubic splines store three values for each time, so 10 times with 30 values are refused here
  // instead of being read as plain keys.
  if (channel.values.size() != channel.times.size() || !std::ranges::is_sorted(channel.times)) {
    Fail("a channel needs ascending times and one value for each");
  }
  for (Vec4& value : channel.values) {
    // The 0 clears the fourth number, which a position does not use.
    if (channel.property == Position) value *= Vec4(kMirror, 0);
    if (channel.property == Rotation) value = MirrorRotation(value);
  }
  return channel;
}

GltfAnimation ReadAnimation(const tinygltf::Model& file, const tinygltf::Animation& source) {
  GltfAnimation animation{.name = source.name, .extras = source.extras_json_string};
  for (const auto& channel : source.channels) {
    animation.channels.push_back(ReadChannel(file, channel, Element(source.samplers, channel.sampler, "sampler")));
  }
  return animation;
}

Gltf Convert(const tinygltf::Model& file, const std::filesystem::path& folder) {
  Gltf model{.meshes = gltf::ReadMeshes(file, folder)};
  for (const auto& skin : file.skins) model.skins.push_back(ReadSkin(file, skin));
  for (const auto& node : file.nodes) model.nodes.push_back(ReadNode(node, model));
  LinkNodes(model);
  for (const auto& animation : file.animations) model.animations.push_back(ReadAnimation(file, animation));
  return model;
}

// `parsed` runs once the file's bytes are no longer read.
template <class Parsed>
Gltf ReadFile(std::span<const std::uint8_t> glb, std::string_view source, Parsed parsed) {
  try {
    const tinygltf::Model file = Parse(glb);
    // The parsed model has its own copy of the buffers, so the file's bytes need not stay in
    // memory during the conversion.
    parsed();
    return Convert(file, std::filesystem::path(source).parent_path());
  } catch (const std::exception& error) {
    Fail("{}: {}", source, error.what());
  }
}

}  // namespace

Gltf ReadGltf(std::span<const std::uint8_t> glb, std::string_view source) {
  return ReadFile(glb, source, [] {});
}

Gltf ReadGltf(std::string&& glb, std::string_view source) {
  // Swapping with an empty string gives the memory back, where clear() could keep it. The span is
  // left dangling, so nothing may read it after `parsed`.
  return ReadFile({reinterpret_cast<const std::uint8_t*>(glb.data()), glb.size()}, source,
                  [&glb] { std::string().swap(glb); });
}

}  // namespace engine
