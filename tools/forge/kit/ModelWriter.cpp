/*
 * Turns a node tree and its animations into one binary glTF file. `GlbWriter` fills a JSON
 * document and a byte buffer side by side: values go into the buffer through views and accessors,
 * and the document refers to them by index. Nodes come first, because the skin and the animations
 * look them up by name, and the buffer's size is recorded last. All geometry is mirrored in x,
 * which also changes rotations and triangle order.
 */
#include "kit/Model.h"

#include <map>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace forge {
namespace {

using Json = nlohmann::json;

// The numbers that glTF gives to things.
constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
constexpr int kNoTarget = 0, kVertexTarget = 34962, kIndexTarget = 34963;
constexpr std::uint32_t kVersion = 2, kHeaderSize = 12;

Vec3 ToFile(Vec3 v) { return {-v.x, v.y, v.z}; }

// Under a mirroring in x, turns about y and z change direction and turns about x do not: (0, 0.7,
// 0, 0.7) becomes (0, -0.7, 0, 0.7). glTF wants unit quaternions with w last.
Vec4 ToFile(Quat q) { return glm::normalize(Vec4(q.x, -q.y, -q.z, q.w)); }

// Colour factors and vertex colours in glTF are linear; alpha is passed on without conversion.
Vec4 ToFile(Color color) { return glm::clamp(Vec4(ToLinear(color), color.a), 0.0F, 1.0F); }

template <int N>
Json ListOf(glm::vec<N, float> v) {
  return std::vector(&v.x, &v.x + N);
}

template <class List, class Convert>
auto Each(const List& list, Convert convert) {
  // `list[0]` stands inside `decltype` and is never evaluated, so an empty list is fine.
  std::vector<decltype(convert(list[0]))> converted;
  for (const auto& item : list) converted.push_back(convert(item));
  return converted;
}

template <class T>
std::string_view BytesOf(const T* values, std::size_t count) {
  // Refers to the caller's memory, so the values must live until the bytes are copied.
  return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

// Uses the machine's own byte order, which has to be little-endian to suit the format.
std::string Word(std::uint32_t value) { return std::string(BytesOf(&value, 1)); }

std::string Chunk(std::string_view type, std::string bytes, char padding) {
  // Chunks must end on a multiple of 4 bytes: 13 bytes grow to 16, and the length written counts
  // the padding.
  bytes.resize((bytes.size() + 3) / 4 * 4, padding);
  return Word(bytes.size()) + std::string(type) + bytes;
}

void SetExtras(Json& owner, const std::string& text) {
  if (text.empty()) return;
  // Parsing without exceptions makes broken text a discarded value, which is no object either, so
  // both mistakes end in the same message. That message needs the owner's name to be set already.
  owner["extras"] = Json::parse(text, nullptr, false);
  if (!owner["extras"].is_object()) Fail("the extras of {} are not a JSON object: {}", owner["name"].dump(), text);
}

// A bone without a share must be written as 0.
glm::u8vec4 JointsOf(const Vertex& vertex) {
  glm::u8vec4 joints;
  for (int i = 0; i < 4; ++i) joints[i] = vertex.weights.shares[i] > 0 ? int(vertex.weights.bones[i]) : 0;
  return joints;
}

class GlbWriter {
 public:
  GlbWriter(const Node& model, const std::vector<Animation>& animations) {
    document["asset"] = {{"version", "2.0"}, {"generator", "Varnholt forge"}};
    document["scene"] = 0;
    Append("scenes", {{"nodes", Json::array({AddNode(model)})}});
    if (hasSkin) AddSkin();
    for (const Animation& animation : animations) AddAnimation(animation);
    if (!buffer.empty()) Append("buffers", {{"byteLength", buffer.size()}});
  }

  std::string Bytes() const {
    std::string chunks = Chunk("JSON", document.dump(), ' ');
    // The length is given because the chunk type includes its zero byte, at which a plain string
    // would end.
    if (!buffer.empty()) chunks += Chunk({"BIN\0", 4}, buffer, '\0');
    // The total length counts the header itself.
    return "glTF" + Word(kVersion) + Word(kHeaderSize + chunks.size()) + chunks;
  }

 private:
  // Creates the list on first use and returns the new entry's index, which is how glTF entries
  // refer to each other.
  int Append(const char* list, Json entry) {
    document[list].push_back(std::move(entry));
    return int(document[list].size()) - 1;
  }

  int AddView(std::string_view bytes, int target) {
    // Aligns each view to 4 bytes: after three 16-bit indices, which take 6 bytes, the next view
    // starts at 8. The offset below must be read after this and before the bytes are appended.
    buffer.resize((buffer.size() + 3) / 4 * 4);
    Json view{{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes.size()}};
    if (target != kNoTarget) view["target"] = target;
    buffer += bytes;
    return Append("bufferViews", view);
  }

  template <class T>
  int AddAccessor(const std::vector<T>& values, const char* type, int target = kNoTarget, int component = kFloat) {
    const int view = AddView(BytesOf(values.data(), values.size()), target);
    return Append("accessors",
                  {{"bufferView", view}, {"componentType", component}, {"count", values.size()}, {"type", type}});
  }

  int WithRange(int accessor, Json min, Json max) {
    document["accessors"][accessor].update({{"min", std::move(min)}, {"max", std::move(max)}});
    return accessor;
  }

  int AddIndices(const Mesh& mesh) {
    std::vector<std::uint32_t> indices = mesh.indices;
    // Mirroring turns triangles inside out, so their order is reversed in the copy.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    // 16-bit indices take half the space. The value 65535 is reserved in them, and the limit keeps
    // every index below it.
    if (mesh.vertices.size() >= 0xffff) return AddAccessor(indices, "SCALAR", kIndexTarget, kUnsignedInt);
    return AddAccessor(std::vector<std::uint16_t>(indices.begin(), indices.end()), "SCALAR", kIndexTarget,
                       kUnsignedShort);
  }

  Json Attributes(const Mesh& mesh, bool skinned) {
    const auto add = [&](const char* type, auto read, int component = kFloat) {
      return AddAccessor(Each(mesh.vertices, read), type, kVertexTarget, component);
    };
    const Bounds bounds = mesh.Measure();
    // Negating x swaps its limits: 1 to 3 becomes -1 to -3. The smaller and larger are therefore
    // picked again below, for the range that glTF demands of positions.
    const Vec3 a = ToFile(bounds.min), b = ToFile(bounds.max);
    Json attributes;
    attributes["POSITION"] = WithRange(add("VEC3", [](const Vertex& v) { return ToFile(v.position); }),
                                       ListOf(glm::min(a, b)), ListOf(glm::max(a, b)));
    // glTF asks for normals of unit length, so a missing one is written as up.
    attributes["NORMAL"] = add("VEC3", [](const Vertex& v) { return v.normal == kZero ? kUp : ToFile(v.normal); });
    attributes["TEXCOORD_0"] = add("VEC2", [](const Vertex& v) { return v.uv; });
    attributes["COLOR_0"] = add("VEC4", [](const Vertex& v) { return ToFile(v.color); });
    if (skinned) {
      attributes["JOINTS_0"] = add("VEC4", JointsOf, kUnsignedByte);
      attributes["WEIGHTS_0"] = add("VEC4", [](const Vertex& v) { return v.weights.shares; });
    }
    return attributes;
  }

  int AddTexture(const Material& material) {
    const Image* image = material.texture.get();
    // An image used by several materials is stored once. Materials that have just a uri all share
    // the null pointer, so they are not looked up and get entries of their own.
    if (image && textures.contains(image)) return textures[image];
    // A uri takes precedence: the image is then left out of the file even when it is loaded.
    const Json source = material.textureUri.empty()
                            ? Json{{"bufferView", AddView(EncodePng(*image), kNoTarget)}, {"mimeType", "image/png"}}
                            : Json{{"uri", material.textureUri}};
    return textures[image] = Append("textures", {{"source", Append("images", source)}});
  }

  int AddMaterial(const Material& material) {
    // The first material of a name is the one written; later ones with that name reuse it,
    // whatever their values.
    if (materials.contains(material.name)) return materials[material.name];
    // A shine of 0 gives roughness 1, and a shine of 1 gives 0.3. The exact shine and metal go
    // into the extras, from where the reader takes them back.
    Json surface{{"baseColorFactor", ListOf(ToFile(material.color))},
                 {"metallicFactor", 0},
                 {"roughnessFactor", 1 - 0.7F * material.shine}};
    if (material.texture || !material.textureUri.empty()) surface["baseColorTexture"]["index"] = AddTexture(material);
    return materials[material.name] =
               Append("materials", {{"name", material.name},
                                    {"pbrMetallicRoughness", surface},
                                    {"alphaMode", material.transparent ? "BLEND" : "OPAQUE"},
                                    {"doubleSided", material.twoSided},
                                    {"extras", {{"shine", material.shine}, {"metal", material.metal}}}});
  }

  std::optional<int> AddMesh(const std::string& name, const std::vector<Part>& parts, bool skinned) {
    Json primitives;
    for (const Part& part : parts) {
      // glTF does not allow empty accessors, so parts without triangles are left out, and a node
      // with no others gets no mesh.
      if (part.mesh.indices.empty()) continue;
      Json primitive{{"attributes", Attributes(part.mesh, skinned)}};
      primitive["indices"] = AddIndices(part.mesh);
      primitive["material"] = AddMaterial(part.material);
      primitives.push_back(primitive);
    }
    if (primitives.empty()) return {};
    return Append("meshes", {{"name", name}, {"primitives", primitives}});
  }

  // Nodes may share a name, but a mesh's name must lead to its own stand-in.
  std::string MeshName(const std::string& node) {
    const int earlier = meshNames[node]++;
    return earlier == 0 ? node : fmt::format("{}#{}", node, earlier);
  }

  int AddNode(const Node& node) {
    if (node.name.empty()) Fail("a node has no name");
    // Reserves the place before the children are added, so a parent's index is lower than theirs
    // and the root gets 0.
    const int index = Append("nodes", {});
    // `emplace` keeps the first node of a name, the same one that `Node::Find` returns.
    nodes.emplace(node.name, index);
    Json entry{{"name", node.name}};
    if (node.position != kZero) entry["translation"] = ListOf(ToFile(node.position));
    if (node.rotation != kNoRotation) entry["rotation"] = ListOf(ToFile(node.rotation));
    if (node.scale != kOne) entry["scale"] = ListOf(node.scale);
    SetExtras(entry, node.extras);
    const std::string meshName = MeshName(node.name);
    if (const auto mesh = AddMesh(meshName, node.parts, node.skinned)) entry["mesh"] = *mesh;
    // No node refers to this mesh; its name alone connects it to the near one.
    AddMesh(meshName + ".far", node.farParts, node.skinned);
    // All skinned nodes share the one skin that the constructor adds after the nodes.
    if (node.skinned) entry["skin"] = 0;
    hasSkin |= node.skinned;
    for (const Node& child : node.children) entry["children"].push_back(AddNode(child));
    // Stored by index at the end, because adding children can move the list's entries and would
    // leave a reference dangling.
    document["nodes"][index] = std::move(entry);
    return index;
  }

  void AddSkin() {
    std::vector<int> joints;
    std::vector<Mat4> inverseBinds;
    for (int i = 0; i < kBoneCount; ++i) {
      // Joints follow the order of `Bone`, which lets `JointsOf` write bone numbers directly. The
      // model needs a node for every bone as soon as one node is skinned.
      joints.push_back(Lookup(nodes, NameOf(Bone(i)), "bone"));
      // In the bind pose bones are merely shifted, not turned, so the inverse is the opposite
      // shift, mirrored like the positions.
      inverseBinds.push_back(glm::translate(Mat4(1), -ToFile(BindPosition(Bone(i)))));
    }
    Append("skins",
           {{"joints", joints}, {"skeleton", joints[0]}, {"inverseBindMatrices", AddAccessor(inverseBinds, "MAT4")}});
  }

  void AddTrack(Json& animation, const Track& track) {
    if (track.times.empty()) Fail("the track of \"{}\" has no keys", track.node);
    // The first and last key serve as the range, so times must ascend. All channels of the track
    // share this one accessor.
    const int times = WithRange(AddAccessor(track.times, "SCALAR"), Json::array({track.times.front()}),
                                Json::array({track.times.back()}));
    const Json node = Lookup(nodes, track.node, "node");
    const auto add = [&](const char* path, const char* type, const auto& values) {
      if (values.empty()) return;
      if (values.size() != track.times.size()) Fail("the {} of \"{}\" needs a value for each key", path, track.node);
      // The channel is added before its sampler, so the present number of samplers is the index
      // that the sampler will get.
      animation["channels"].push_back(
          {{"sampler", animation["samplers"].size()}, {"target", {{"node", node}, {"path", path}}}});
      animation["samplers"].push_back({{"input", times}, {"output", AddAccessor(values, type)}});
    };
    add("translation", "VEC3", Each(track.positions, [](Vec3 position) { return ToFile(position); }));
    add("rotation", "VEC4", Each(track.rotations, [](Quat rotation) { return ToFile(rotation); }));
    // Scale factors along the axes are the same in a mirrored space, so they are written
    // unchanged.
    add("scale", "VEC3", track.scales);
  }

  void AddAnimation(const Animation& animation) {
    Json entry{{"name", animation.name}};
    SetExtras(entry, animation.extras);
    for (const Track& track : animation.tracks) AddTrack(entry, track);
    Append("animations", std::move(entry));
  }

  Json document;
  std::string buffer;
  std::map<std::string, int> nodes, materials, meshNames;
  // Used for lookups but never walked through, so the addresses of images do not influence the
  // output.
  std::map<const Image*, int> textures;
  bool hasSkin = false;
};

}  // namespace

void WriteModel(const Path& file, const Node& model, const std::vector<Animation>& animations) {
  std::string bytes;
  try {
    // All bytes are ready before the file is touched, so a model that fails to convert leaves an
    // existing file as it was.
    bytes = GlbWriter(model, animations).Bytes();
  } catch (const EngineError& error) {
    Fail("{}: {}", file.string(), error.what());
  }
  WriteFile(file, bytes);
}

}  // namespace forge
