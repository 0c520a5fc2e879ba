/*
 * Packs baked tiles into one string of bytes and unpacks them again, failing on a wrong signature,
 * checksum or length. Write and Read must agree on the order of the parts, and numbers keep the
 * byte order of the machine.
 */
#include "engine/nav/mesh/NavFile.h"

#include <cstdint>
#include <cstring>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "VNAV0001";

// FNV-1a
uint32_t Checksum(std::string_view bytes) {
  uint32_t hash = 2166136261U;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 16777619U;
  return hash;
}

template <class T>
std::string BytesOf(T value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

struct Reader {
  std::string_view Take(size_t count) {
    if (count > rest.size()) Fail("{}: the navigation mesh is cut short", name);
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  template <class T>
  T Take() {
    // The number may start at any offset in the bytes, so it is copied out instead of being read
    // through a cast pointer.
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::string_view rest;
  std::string_view name;
};

}  // namespace

NavFile NavFile::Read(std::string_view bytes, std::string_view name) {
  if (!bytes.starts_with(kSignature)) Fail("{}: not a navigation mesh", name);
  Reader reader{bytes.substr(kSignature.size()), name};
  const auto checksum = reader.Take<uint32_t>();
  // Once the checksum is taken, the rest is exactly the body that Write hashed, so this comparison
  // must come before the tile size is read.
  if (checksum != Checksum(reader.rest)) Fail("{}: the navigation mesh is damaged", name);
  NavFile file{reader.Take<float>()};
  while (!reader.rest.empty()) file.tiles.emplace_back(reader.Take(reader.Take<uint32_t>()));
  return file;
}

std::string NavFile::Write() const {
  std::string body = BytesOf(tileSize);
  for (const std::string& tile : tiles) body += BytesOf(static_cast<uint32_t>(tile.size())) + tile;
  return std::string(kSignature) + BytesOf(Checksum(body)) + body;
}

}  // namespace engine
