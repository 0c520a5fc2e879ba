#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/ZeroedBytes.h"

namespace engine {

class Value;

// A picture in memory. Rows run from the top, so texture coordinate (0, 0) is the top left corner.
class Texture {
 public:
  enum class Format {
    Rgba,      // sRGB, alpha not multiplied in
    Coverage,  // one byte a pixel, drawn as white with that alpha: glyphs
    Target,    // no pixels in memory: a camera draws into it
  };

  // Without `pixels` it is an atlas, which starts transparent and gets no mipmaps. An atlas's memory is taken only
  // where it is written.
  Texture(Size size, Format format, std::vector<std::uint8_t> pixels = {});

  // `source` names the bytes in an error.
  Texture(std::span<const std::uint8_t> png, std::string_view source);
  // Decoded once and never compacted, for a picture that is read at once and then dropped.
  static Texture Decoded(std::span<const std::uint8_t> png, std::string_view source);

  Size Dimensions() const { return size; }
  Format PixelFormat() const { return format; }
  std::span<const std::uint8_t> Pixels() const;
  // Frees the pixels of a decoded picture until they are asked for again.
  void Compact() const;
  bool IsAtlas() const { return atlas; }
  Color At(int x, int y) const;

  // Replaces a rectangle, which must lie inside, by tightly packed rows.
  void Write(Size corner, Size extent, std::span<const std::uint8_t> rows);
  // Grows with every Write.
  int Revision() const { return int(writtenRows.size()); }
  // The first row and the end of the rows written after that revision.
  std::pair<int, int> RowsChangedSince(int revision) const;
  // Of an atlas: starts it afresh and hands back what it held. It stays the same texture, so a driver's copy keeps its
  // storage and is sent only what is written next.
  ZeroedBytes Renew();

  // For a PNG file of Rgba pixels.
  void Save(const std::filesystem::path& file) const;

 private:
  int BytesPerPixel() const;

  Size size;
  Format format = Format::Rgba;
  mutable std::vector<std::uint8_t> pixels;
  ZeroedBytes blank;                  // an atlas's pixels
  std::vector<std::uint8_t> encoded;  // if it came from a file and has not been written to
  bool atlas = false;
  std::vector<std::pair<int, int>> writtenRows;
};

using TexturePtr = std::shared_ptr<const Texture>;

// In a template: "Textures/Smoke".
void Read(const Value& value, TexturePtr& out);

// For Camera::target. What the camera leaves empty stays transparent.
TexturePtr MakeRenderTexture(Size size);
TexturePtr DecodeTexture(std::span<const std::uint8_t> png, std::string_view source);

}  // namespace engine
