#include "kit/Model.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace forge {
namespace {

using Json = nlohmann::json;

// The file header takes 12 bytes, then come the JSON chunk's length and type with 4 bytes each, so
// the text starts at 20.
constexpr std::size_t kJsonLengthAt = 12, kJsonAt = 20, kChunkHeaderSize = 8;

// The mirroring is its own inverse, so this is the same operation as the writer's.
Vec3 FromFile(Vec3 v) { return {-v.x, v.y, v.z}; }

// A missing key gives the fallback, and a list of fewer than four numbers replaces just the first
// components.
Vec4 VectorOf(const Json& owner, const char* key, Vec4 vector) {
  if (!owner.contains(key)) return vector;
  for (int i = 0; i < std::min(4, int(owner[key].size())); ++i) vector[i] = owner[key][i];
  return vector;
}

class GlbReader {
 public:
  // `folder` is where the textures that the file names lie.
  GlbReader(Path folder, const std::string& bytes) : folder(std::move(folder)) {
    if (bytes.size() < kJsonAt || !bytes.starts_with("glTF")) Fail("not a binary glTF file");
    std::uint32_t length = 0;
    // Copies the bytes in memory order, which fits glTF's little-endian numbers on a little-endian
    // machine.
    std::memcpy(&length, &bytes[kJsonLengthAt], sizeof length);
    document = Json::parse(bytes.substr(kJsonAt, length));
    // The chunk length includes its padding, so the binary data follows right after the next
    // header. A file without that chunk ends earlier; the limit then gives an empty buffer rather
    // than an exception.
    buffer = bytes.substr(std::min(bytes.size(), kJsonAt + length + kChunkHeaderSize));
    // Has to wait for `buffer`, because embedded textures are read from it. The order is kept,
    // since primitives refer to materials by index.
    for (const Json& entry : document["materials"]) materials.push_back(ReadMaterial(entry));
  }

  Node ReadNode(int index) const {
    const Json& entry = Entry("nodes", index);
    const Vec4 turn = VectorOf(entry, "rotation", {0, 0, 0, 1});
    Node node{.name = entry.at("name"),
              .position = FromFile(VectorOf(entry, "translation", {})),
              .rotation = {turn.w, turn.x, -turn.y, -turn.z},
              .scale = VectorOf(entry, "scale", Vec4(1)),
              .extras = entry.contains("extras") ? entry["extras"].dump() : "",
              .skinned = entry.contains("skin")};
    if (entry.contains("mesh")) {
      for (const Json& primitive : Entry("meshes", entry["mesh"]).at("primitives")) {
        node.parts.push_back({ReadMesh(primitive), materials.at(primitive.at("material"))});
      }
    }
    for (const int child : entry.value("children", Json::array())) node.Add(ReadNode(child));
    return node;
  }

 private:
  const Json& Entry(const char* list, int index) const { return document.at(list).at(index); }

  std::string_view ViewOf(const Json& owner) const {
    const Json& view = Entry("bufferViews", owner.at("bufferView"));
    // A view into `buffer`, not a copy, so it must not outlive the reader.
    return std::string_view(buffer).substr(view.at("byteOffset"), view.at("byteLength"));
  }

  template <class T>
  std::vector<T> Values(int accessor) const {
    // Reads the whole view and ignores the accessor's count and component type. That needs a view
    // of its own for each accessor, tightly packed, and a caller who knows the right `T`.
    const std::string_view bytes = ViewOf(Entry("accessors", accessor));
    std::vector<T> values(bytes.size() / sizeof(T));
    std::memcpy(static_cast<void*>(values.data()), bytes.data(), values.size() * sizeof(T));
    return values;
  }

  Material ReadMaterial(const Json& entry) const {
    const Json& surface = entry.at("pbrMetallicRoughness");
    const Vec4 color = VectorOf(surface, "baseColorFactor", Vec4(1));
    Material material{.name = entry.at("name"),
                      .color = FromLinear(color, color.a),
                      .shine = entry.at("extras").at("shine"),
                      .transparent = entry.at("alphaMode") == "BLEND",
                      .twoSided = entry.at("doubleSided"),
                      .metal = entry.at("extras").value("metal", 0.0F)};
    if (surface.contains("baseColorTexture")) {
      const Json& texture = Entry("textures", surface["baseColorTexture"].at("index"));
      const Json& image = Entry("images", texture.at("source"));
      material.textureUri = image.value("uri", "");
      // A texture with a uri is loaded from beside the model, others from the binary data.
      const std::string png =
          material.textureUri.empty() ? std::string(ViewOf(image)) : ReadFile(folder / material.textureUri);
      material.texture = std::make_shared<Image>(DecodePng(png));
    }
    return material;
  }

  void ReadWeights(Mesh& mesh, const Json& attributes) const {
    const auto joints = Values<glm::u8vec4>(attributes.at("JOINTS_0"));
    const auto shares = Values<Vec4>(attributes.at("WEIGHTS_0"));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      mesh.vertices[i].weights.shares = shares.at(i);
      // Joint numbers serve directly as bones, because the writer lists the skin's joints in bone
      // order.
      for (int k = 0; k < 4; ++k) mesh.vertices[i].weights.bones[k] = Bone(joints.at(i)[k]);
    }
  }

  Mesh ReadMesh(const Json& primitive) const {
    const Json& attributes = primitive.at("attributes");
    const auto positions = Values<Vec3>(attributes.at("POSITION")), normals = Values<Vec3>(attributes.at("NORMAL"));
    const auto uvs = Values<Vec2>(attributes.at("TEXCOORD_0"));
    const auto colors = Values<Vec4>(attributes.at("COLOR_0"));
    Mesh mesh;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      // `at` turns a list shorter than the positions into an error.
      mesh.vertices.push_back({positions[i], normals.at(i), uvs.at(i), FromLinear(colors.at(i), colors[i].a)});
    }
    const int indices = primitive.at("indices");
    mesh.indices = Values<std::uint32_t>(indices);
    // The width is recognized by the count: six 16-bit indices take 12 bytes, which read as 32-bit
    // values make three, not six, so they are read again as narrow ones.
    if (mesh.indices.size() != Entry("accessors", indices).at("count")) {
      const auto narrow = Values<std::uint16_t>(indices);
      mesh.indices.assign(narrow.begin(), narrow.end());
    }
    if (attributes.contains("JOINTS_0")) ReadWeights(mesh, attributes);
    // Mirrors positions and normals and, by way of `Transform`, restores the winding. `FlipX`
    // would be wrong here, as it also swaps left and right bones.
    return mesh.Scale({-1, 1, 1});
  }

  Path folder;
  Json document;
  std::string buffer;
  std::vector<Material> materials;
};

}  // namespace

Node ReadModel(const Path& file) {
  const std::string bytes = ReadFile(file);
  try {
    // The writer adds the root first, so it is node 0.
    return GlbReader(file.parent_path(), bytes).ReadNode(0);
  } catch (const std::exception& error) {
    // Puts the path in front of whatever went wrong, be it broken JSON, a missing key or an index
    // out of range.
    Fail("{}: {}", file.string(), error.what());
  }
}

}  // namespace forge
