/*
 * Keeps a picture as pixels, as encoded bytes from which the pixels can be made again, or as an
 * atlas of which only the pending changes are held. Compact drops pixels that can be decoded
 * again, and Pixels restores them when asked. Write, Move and Renew gather an atlas's changes
 * until TakeChanges empties them. Pixels and changes are mutable, so even const calls such as
 * Pixels, Compact and TakeChanges must not overlap on one texture.
 */
#include "engine/assets/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/assets/OnDemand.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kRgbaBytes = 4;

// The header is read on its own first, so that a damaged one cannot ask for gigabytes.
Size Measure(std::span<const std::uint8_t> png, std::string_view source) {
  Size size;
  if (stbi_info_from_memory(png.data(), int(png.size()), &size.x, &size.y, nullptr) == 0)
    Fail("{}: not a picture", source);
  // Caps a decoded picture at 4096 * 4096 * 4 bytes, which is 64 MiB.
  if (std::max(size.x, size.y) > kLargestSide) Fail("{}: wider or taller than {} pixels", source, kLargestSide);
  return size;
}

std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> png, std::string_view source) {
  Size size;
  // The deleter frees the decoder's buffer even if copying it into the vector throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(png.data(), int(png.size()), &size.x, &size.y, nullptr, kRgbaBytes), stbi_image_free);
  if (!decoded) Fail("{}: the picture is damaged", source);
  return {decoded.get(), decoded.get() + std::size_t(size.x) * size.y * kRgbaBytes};
}

}  // namespace

// The parameter is already moved from when `atlas` is set, hence `this->pixels`, which is declared
// and so initialised earlier. A render target passes no pixels either and thus counts as an atlas
// too.
Texture::Texture(Size size, Format format, std::vector<std::uint8_t> pixels)
    : size(size), format(format), pixels(std::move(pixels)), atlas(this->pixels.empty()) {
  if (std::min(size.x, size.y) < 1) Fail("a texture cannot be {} x {} pixels", size.x, size.y);
  const std::size_t bytes = std::size_t(size.x) * size.y * BytesPerPixel();
  if (!atlas && this->pixels.size() != bytes)
    Fail("{} bytes do not fill a {} x {} texture", this->pixels.size(), size.x, size.y);
}

// Members are initialised in the order of their declaration, `size` before `pixels`, so Measure
// refuses an oversized picture before Decode allocates for it.
Texture::Texture(std::span<const std::uint8_t> png, std::string_view source)
    : size(Measure(png, source)), pixels(Decode(png, source)), encoded(png.begin(), png.end()) {
  if (IsDecodedOnDemand(size)) Compact();  // decoding has shown that it is whole
}

Texture Texture::Decoded(std::span<const std::uint8_t> png, std::string_view source) {
  const Size size = Measure(png, source);
  return {size, Format::Rgba, Decode(png, source)};
}

std::span<const std::uint8_t> Texture::Pixels() const {
  if (atlas) Fail("an atlas's pixels are with the driver");
  // The span returned is good only until the next Compact.
  if (pixels.empty() && !encoded.empty()) pixels = Decode(encoded, "a texture");
  return pixels;
}

void Texture::Compact() const {
  // Pixels that were given raw have no encoded copy and must stay. A new vector is assigned
  // because clear() would keep the memory.
  if (!encoded.empty()) pixels = std::vector<std::uint8_t>();
}

int Texture::BytesPerPixel() const {
  if (format == Format::Target) return 0;
  return format == Format::Rgba ? kRgbaBytes : 1;
}

Color Texture::At(int x, int y) const {
  // A target has no bytes to read, and outside the picture everything is clear.
  if (format == Format::Target || x < 0 || y < 0 || x >= size.x || y >= size.y) return kClear;
  const std::uint8_t* pixel = nullptr;
  if (!atlas) pixel = &Pixels()[(std::size_t(y) * size.x + x) * BytesPerPixel()];
  // The latest write wins.
  for (const auto& [corner, extent, rows] : changes.written) {
    // The position within the written rectangle: for a write of 8 x 8 at (10, 20), the point (13,
    // 21) is at (3, 1), which is pixel 1 * 8 + 3 = 11 of its rows.
    const Size at = Size(x, y) - corner;
    if (glm::all(glm::greaterThanEqual(at, Size(0))) && glm::all(glm::lessThan(at, extent)))
      pixel = &rows[(std::size_t(at.y) * extent.x + at.x) * BytesPerPixel()];
  }
  if (!pixel) return kClear;
  const auto channel = [pixel](int i) { return float(pixel[i]) / 255; };
  if (format == Format::Coverage) return kWhite.WithAlpha(channel(0));
  return {channel(0), channel(1), channel(2), channel(3)};
}

void Texture::CheckInside(Size corner, Size extent) const {
  if (!atlas) Fail("only an atlas is written to");
  const Size end = corner + extent;
  // One negative value among the six is enough to refuse: 8 pixels at x = 60 of a 64 wide texture
  // leave 64 - 68 = -4.
  if (std::min({corner.x, corner.y, extent.x, extent.y, size.x - end.x, size.y - end.y}) < 0) {
    Fail("cannot write {} x {} pixels at {}, {} of a {} x {} texture", extent.x, extent.y, corner.x, corner.y, size.x,
         size.y);
  }
}

void Texture::Write(Size corner, Size extent, std::span<const std::uint8_t> rows) {
  CheckInside(corner, extent);
  if (rows.size() != std::size_t(extent.x) * extent.y * BytesPerPixel())
    Fail("{} bytes do not fill {} x {} pixels", rows.size(), extent.x, extent.y);
  // The rows are copied, so the caller may reuse its buffer at once.
  changes.written.push_back({corner, extent, {rows.begin(), rows.end()}});
}

void Texture::Move(const Moved& move) {
  CheckInside(move.from, move.extent);
  CheckInside(move.to, move.extent);
  // Moves read the page from before the renewal. Taking the changes resets the flag, so later
  // moves need another Renew.
  if (!changes.renewed) Fail("a move within a texture must follow its renewal");
  changes.moved.push_back(move);
}

Texture::Changes Texture::Renew() {
  if (!atlas) Fail("only an atlas can start afresh");
  Changes held = TakeChanges();
  // Set after TakeChanges, which resets the flag along with the rest.
  changes.renewed = true;
  return held;
}

void Texture::Save(const std::filesystem::path& file) const {
  std::string png;
  // The encoder may deliver its output in pieces. They are gathered in `png`, so the file is
  // written only once encoding has succeeded.
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  if (format != Format::Rgba ||
      stbi_write_png_to_func(append, &png, size.x, size.y, kRgbaBytes, Pixels().data(), 0) == 0) {
    Fail("{}: cannot write the picture", file.string());
  }
  WriteFile(file, png);
}

TexturePtr MakeRenderTexture(Size size) {
  // Only the upper limit is tested here; the constructor refuses sides below 1.
  if (std::max(size.x, size.y) > kLargestSide) Fail("a render texture cannot be {} x {} pixels", size.x, size.y);
  return std::make_shared<Texture>(size, Texture::Format::Target);
}

TexturePtr DecodeTexture(std::span<const std::uint8_t> png, std::string_view source) {
  return std::make_shared<Texture>(png, source);
}

}  // namespace engine
