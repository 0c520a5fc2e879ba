#include <numeric>
#include <unordered_map>

#include <glm/gtc/color_space.hpp>

#include "engine/assets/AssetCache.h"
#include "engine/assets/GltfData.h"

namespace engine::gltf {
namespace {

constexpr std::string_view kFarSuffix = ".far";

// By table: a town has a million of these to convert.
std::uint8_t SrgbByte(float linear) {
  // The nearest of 4096 steps is looked up: 0.5 gives int(0.5 * 4095 + 0.5) = 2048. Clamping keeps
  // the index within the table, which is filled on the first call.
  constexpr int kSteps = 4095;
  static const auto table = [] {
    std::array<std::uint8_t, kSteps + 1> bytes{};
    for (int i = 0; i <= kSteps; ++i) bytes[i] = std::lround(glm::convertLinearToSRGB(Vec3(float(i) / kSteps)).x * 255);
    return bytes;
  }();
  return table[int(Clamp01(linear) * kSteps + 0.5F)];
}

// A missing extra, or one that is neither a bool nor a number, counts as 0. Numbers are clamped,
// so 2.5 gives 1.
float Extra(const tinygltf::Material& material, const char* name) {
  if (!material.extras.Has(name)) return 0;
  const auto& value = material.extras.Get(name);
  if (value.IsBool()) return value.Get<bool>() ? 1 : 0;
  return value.IsNumber() ? float(std::clamp(value.GetNumberAsDouble(), 0.0, 1.0)) : 0;
}

class MeshReader {
 public:
  MeshReader(const tinygltf::Model& file, const std::filesystem::path& folder) : file(file) {
    // Every image is pushed, used or not, because materials find theirs by its index in the file.
    // One without a URI lies in a buffer view. Otherwise the path becomes an asset name:
    // "../Textures/Bark.png" seen from "Models" gives "Textures/Bark".
    for (const auto& image : file.images) {
      images.push_back(image.uri.empty()
                           ? DecodeTexture(ViewBytes(file, image.bufferView), fmt::format("image {}", images.size()))
                           : LoadTexture((folder / image.uri).lexically_normal().replace_extension()));
    }
  }

  std::shared_ptr<Mesh> Read(const tinygltf::Mesh& source) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name;
    for (const auto& primitive : source.primitives) AddPart(*mesh, primitive);
    if (mesh->parts.empty()) Fail("mesh \"{}\" is empty", mesh->name);
    // Influences are matched to vertices by index, so a skinned primitive beside a rigid one
    // cannot work: 100 skinned and 50 rigid vertices would leave 100 influences for 150.
    if (!mesh->influences.empty() && mesh->influences.size() != mesh->vertices.size()) {
      Fail("mesh \"{}\" is only partly skinned", mesh->name);
    }
    mesh->vertices.shrink_to_fit();
    mesh->indices.shrink_to_fit();
    mesh->influences.shrink_to_fit();
    // Comes after all parts are in, since it reads the finished vertices, indices and parts.
    mesh->Survey();
    return mesh;
  }

 private:
  void AddPart(Mesh& mesh, const tinygltf::Primitive& primitive) const {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("mesh \"{}\" is not made of triangles", mesh.name);
    const auto positions = ReadAccessor(file, Lookup(primitive.attributes, std::string("POSITION"), "attribute"));
    const auto indices = Triangles(primitive, positions.size());
    // The order matters: the part notes where its indices will start before they are added, and
    // the indices are offset by the vertex count before the new vertices join. After a first
    // primitive of 24 vertices and 36 indices, the second starts at index 36 and its index 5
    // becomes 29.
    mesh.parts.push_back(
        {std::uint32_t(mesh.indices.size()), std::uint32_t(indices.size()), ReadMaterial(primitive.material)});
    // Tested before the cast below, so that the highest index, 65535, still fits 16 bits.
    if (mesh.vertices.size() + positions.size() > kMostVertices)
      Fail("mesh \"{}\" has more than {} vertices", mesh.name, kMostVertices);
    for (const auto index : indices) mesh.indices.push_back(std::uint16_t(index + mesh.vertices.size()));
    AddVertices(mesh, primitive, positions);
    if (primitive.attributes.contains("JOINTS_0")) AddInfluences(mesh, primitive, positions.size());
  }

  std::vector<std::uint32_t> Triangles(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
    // Without an index accessor, the vertices form triangles in the order in which they come.
    std::vector<std::uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) indices = ReadIndices(file, primitive.indices);
    if (indices.size() % 3 != 0) Fail("a mesh ends in the middle of a triangle");
    // The list is never empty here, as std::ranges::max requires, because Locate refuses an
    // accessor without elements.
    if (std::ranges::max(indices) >= vertexCount) Fail("an index lies beyond the last vertex");
    // Mirroring turned every triangle inside out.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const char* name, std::size_t count,
                              Vec4 fill) const {
    const auto entry = primitive.attributes.find(name);
    auto values =
        entry == primitive.attributes.end() ? std::vector(count, fill) : ReadAccessor(file, entry->second, fill);
    // Callers index the result by vertex, so the count must match. `fill` stands in for a missing
    // attribute and for missing components alike: a COLOR_0 of three components gets an alpha of
    // 1.
    if (values.size() != count) Fail("{} has {} values for {} vertices", name, values.size(), count);
    return values;
  }

  void AddVertices(Mesh& mesh, const tinygltf::Primitive& primitive, const std::vector<Vec4>& positions) const {
    const auto normals = Attribute(primitive, "NORMAL", positions.size(), Vec4(kUp, 0));
    const auto colors = Attribute(primitive, "COLOR_0", positions.size(), Vec4(1));
    const auto uvs = Attribute(primitive, "TEXCOORD_0", positions.size(), {});
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const Vec4 color = colors[i];
      // PackUv stores 0.25 as 8192 in 16 bits; a coordinate of 2 would need 65536 and not fit.
      if (!FitsUv(uvs[i])) Fail("mesh \"{}\" has texture coordinates outside 0 to 1", mesh.name);
      // The colour goes from linear to sRGB, but alpha is only scaled: 0.5 becomes int(0.5 * 255 +
      // 0.5) = 128.
      mesh.vertices.push_back({Vec3(positions[i]) * kMirror,
                               PackNormal(Vec3(normals[i]) * kMirror),
                               {SrgbByte(color.r), SrgbByte(color.g), SrgbByte(color.b), Clamp01(color.a) * 255 + 0.5F},
                               PackUv(uvs[i])});
    }
  }

  void AddInfluences(Mesh& mesh, const tinygltf::Primitive& primitive, std::size_t count) const {
    const auto joints = Attribute(primitive, "JOINTS_0", count, {});
    // Without weights, the first joint moves the vertex alone.
    const auto weights = Attribute(primitive, "WEIGHTS_0", count, {1, 0, 0, 0});
    for (std::size_t i = 0; i < count; ++i)
      mesh.influences.push_back(MakeInfluence(joints[i], glm::max(weights[i], 0.0F)));
  }

  static Influence MakeInfluence(Vec4 joints, Vec4 weights) {
    // Sorts the joints by weight and scales the weights to a sum of 1. Joints 5, 6, 7, 8 with
    // weights 1, 0, 3, 0 give joint 7 at 0.75 and joint 5 at 0.25. The loop stops at the first
    // weight of 0, so the joint number beside it is not checked.
    const float total = glm::dot(weights, Vec4(1));
    if (total <= 0) Fail("a skinned vertex has no weight");
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, std::greater(), [&](int i) { return weights[i]; });
    Influence influence;
    for (int slot = 0; slot < 4 && weights[order[slot]] > 0; ++slot) {
      const float joint = joints[order[slot]];
      if (joint < 0 || joint > UINT8_MAX) Fail("there is no joint {}", joint);
      influence.joints[slot] = std::uint8_t(joint);
      influence.weights[slot] = weights[order[slot]] / total;
    }
    return influence;
  }

  Material ReadMaterial(int index) const {
    if (index < 0) return {};
    const auto& source = Element(file.materials, index, "material");
    const auto& base = source.pbrMetallicRoughness;
    // Clamped before the conversion, which leaves alpha as it is.
    const Vec4 tint = glm::convertLinearToSRGB(glm::clamp(ReadNumbers(base.baseColorFactor, Vec4(1)), 0.0F, 1.0F));
    Material material{.tint = {tint.r, tint.g, tint.b, tint.a},
                      .shine = Extra(source, "shine"),
                      .metal = Extra(source, "metal"),
                      .glow = source.extensions.contains("KHR_materials_unlit") ? 1 : Extra(source, "glow"),
                      .twoSided = source.doubleSided};
    // Other alpha modes stay opaque, and "additive" has no effect without BLEND.
    if (source.alphaMode == "BLEND")
      material.blend = Extra(source, "additive") > 0 ? Blend::Additive : Blend::Transparent;
    // Takes two steps: the material names a texture, and the texture names the image.
    if (const int texture = base.baseColorTexture.index; texture >= 0) {
      material.texture = Element(images, Element(file.textures, texture, "texture").source, "image");
    }
    return material;
  }

  // Borrowed, so the reader must not outlive the parsed model.
  const tinygltf::Model& file;
  std::vector<TexturePtr> images;
};

}  // namespace

std::vector<MeshPtr> ReadMeshes(const tinygltf::Model& file, const std::filesystem::path& folder) {
  const MeshReader reader(file, folder);
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::unordered_map<std::string, MeshPtr> byName;
  for (const auto& source : file.meshes) byName[source.name] = meshes.emplace_back(reader.Read(source));
  for (const auto& mesh : meshes) {
    const auto far = byName.find(mesh->name + std::string(kFarSuffix));
    if (far != byName.end()) mesh->far = far->second;
  }
  return {meshes.begin(), meshes.end()};
}

}  // namespace engine::gltf
