/*
 * Builds a small binary glTF model in memory. The constructor fills the JSON and appends vertex,
 * index and matrix data to one buffer through Add, which describes each block by a buffer view and
 * an accessor. Bytes then packs both into the two chunks of the file, and may be called again
 * after `json` has changed.
 */
#include "support/TestModel.h"

namespace engine {
namespace {

constexpr int kUnsignedShort = 5123;
constexpr int kFloat = 5126;

// Four bytes, lowest first: 300 becomes 44, 1, 0, 0.
std::string Word(std::size_t value) { return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)}; }

std::string Chunk(std::string_view type, std::string bytes, char padding) {
  // Rounds up to a multiple of four, so 5 bytes become 8. The length written below includes the
  // padding.
  bytes.resize((bytes.size() + 3) / 4 * 4, padding);
  return Word(bytes.size()) + std::string(type) + bytes;
}

}  // namespace

TestModel::TestModel()
    : json(Json::parse(R"({
        "asset": {"version": "2.0"},
        "nodes": [{"name": "Root", "children": [1, 2]}, {"name": "Panel", "mesh": 0},
                  {"name": "Hips", "children": [3]}, {"name": "Head", "translation": [0, 2, 0]}],
        "skins": [{"joints": [2, 3]}],
        "materials": [{"name": "Paint"}]})")) {
  using Shorts = std::vector<std::uint16_t>;
  const Json attributes{
      {"POSITION", AddFloats("VEC3", 4, {-1, 0, 0, 1, 0, 0, 1, 2, 0, -1, 2, 0})},
      {"NORMAL", AddFloats("VEC3", 4, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1})},
      {"TEXCOORD_0", AddFloats("VEC2", 4, {0, 1, 1, 1, 1, 0, 0, 0})},
      {"JOINTS_0", Add("VEC4", kUnsignedShort, 4, Shorts{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0})},
      {"WEIGHTS_0", AddFloats("VEC4", 4, {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0})}};
  // Both meshes share the same vertex accessors and differ only in their indices: two triangles
  // for the square, one for its half.
  for (const auto& [name, indices] :
       {std::pair("Panel", Shorts{0, 1, 2, 0, 2, 3}), std::pair("Panel.far", Shorts{0, 1, 2})}) {
    const Json part{{"attributes", attributes},
                    {"indices", Add("SCALAR", kUnsignedShort, indices.size(), indices)},
                    {"material", 0}};
    json["meshes"].push_back({{"name", name}, {"primitives", Json::array({part})}});
  }
  // The matrices are stored column by column, so the translation stands in the last four numbers.
  // The -2 of the second undoes the height of 2 that the Head node has.
  const int binds = AddFloats("MAT4", 2, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,  //
                                          1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1});
  json["skins"][0]["inverseBindMatrices"] = binds;
}

int TestModel::AddFloats(const char* type, std::size_t count, const std::vector<float>& numbers) {
  return Add(type, kFloat, count, numbers);
}

template <class T>
int TestModel::Add(const char* type, int componentType, std::size_t count, const std::vector<T>& numbers) {
  const std::size_t bytes = numbers.size() * sizeof(T);
  const int index = int(json["bufferViews"].size());
  // The offset is the size of the buffer before the numbers are appended, so this must come before
  // the append.
  json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes}});
  json["accessors"].push_back(
      {{"bufferView", index}, {"componentType", componentType}, {"count", count}, {"type", type}});
  buffer.append(reinterpret_cast<const char*>(numbers.data()), bytes);
  // Three shorts take 6 bytes and are padded to 8, so the next block starts on a multiple of four.
  // The view keeps the unpadded length.
  buffer.resize((buffer.size() + 3) / 4 * 4);
  json["buffers"][0]["byteLength"] = buffer.size();
  return index;
}

std::string TestModel::Bytes() const {
  // The length of 4 is given because a plain literal would end at its zero byte. JSON is padded
  // with spaces, which a parser skips.
  const std::string chunks = Chunk("JSON", json.dump(), ' ') + Chunk({"BIN\0", 4}, buffer, 0);
  // The total counts the 12 bytes of the header itself: the magic, the version and this length.
  return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
}

}  // namespace engine
