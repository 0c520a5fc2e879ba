/*
 * Looks sprites up by name and remembers the answers, misses included. Finding one reads only the
 * PNG header and an optional JSON file of the same name; the pixels wait for Decode, which reads
 * the asset anew on each call. Copies of a sprite share one immutable Details, and a sprite
 * without Details is none.
 */
#include "engine/ui/Sprite.h"

#include <fstream>

#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

std::string FileOf(const std::string& name, std::string_view extension) {
  return fmt::format("Sprites/{}.{}", name, extension);
}

// From the header alone.
Size SizeOfPng(const Path& file) {
  constexpr int kWidthAt = 16;
  std::array<char, kWidthAt + 8> header{};
  std::ifstream(file, std::ios::binary).read(header.data(), header.size());
  Size size;
  // Width and height are two 4-byte numbers, highest byte first: 0, 0, 1, 44 gives 300. An
  // unreadable file leaves zeros in `header` and fails the check below.
  for (int i = 0; i < 8; ++i) size[i / 4] = size[i / 4] << 8 | std::uint8_t(header[kWidthAt + i]);
  if (std::string_view(&header[1], 3) != "PNG" || size.x <= 0 || size.y <= 0) Fail("{}: not a PNG file", file.string());
  return size;
}

struct Measures {
  void Describe(Fields& fields) {
    // NaturalSize divides by it: 200 pixels at 2 to a unit make 100 units.
    fields("pixelsPerUnit", pixelsPerUnit)("border", border).Check(pixelsPerUnit > 0, "pixelsPerUnit must be above 0");
  }

  float pixelsPerUnit = 1;
  Vec4 border;
};

}  // namespace

Sprite Sprite::Find(const std::string& name) {
  static PerRun<std::unordered_map<std::string, Sprite>> known;
  const auto entry = known->find(name);
  return (entry != known->end() ? entry : known->emplace(name, FromFiles(name)).first)->second;
}

Sprite Sprite::Load(const std::string& name) {
  Sprite sprite = Find(name);
  if (!sprite) Fail("there is no sprite \"{}\"", name);
  return sprite;
}

Sprite Sprite::FromFiles(const std::string& name) {
  Sprite sprite;
  const auto picture = FindAsset(FileOf(name, "png"));
  if (!picture) return sprite;
  const std::string file = FileOf(name, "json");
  const auto measures = FindAsset(file) ? ReadAs<Measures>(Document::FromAsset(file).Root()) : Measures();
  sprite.details =
      std::make_shared<Details>(Details{name, SizeOfPng(*picture), measures.pixelsPerUnit, measures.border});
  return sprite;
}

const Sprite::Details& Sprite::Get() const {
  // Answers for a sprite that is none: its name is empty, and NaturalSize still has a 1 to divide
  // by.
  static const Details none;
  return details ? *details : none;
}

Texture Sprite::Decode() const {
  const std::string file = FileOf(Name(), "png");
  const std::string bytes = ReadAsset(file);
  return Texture::Decoded({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, file);
}

void Read(const Value& value, Sprite& out) {
  // `out` is replaced even when the name is then rejected.
  out = Sprite::Find(value.Text());
  if (!out && !value.Text().empty()) value.Reject(fmt::format("there is no sprite \"{}\"", value.Text()));
}

}  // namespace engine
