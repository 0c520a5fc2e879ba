#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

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

  // Of an atlas: a rectangle of tightly packed rows from the top.
  struct Written {
    Size corner;
    Size extent;
    std::vector<std::uint8_t> rows;
  };
  // Of an atlas: a rectangle to copy within it, from what a driver was last given.
  struct Moved {
    Size from;
    Size to;
    Size extent;
  };
  struct Changes {
    std::vector<Written> written;
    std::vector<Moved> moved;  // to be made before anything is written
    // Since a driver last took them. All that it holds is then of the page before, which only moves still read.
    bool renewed = false;
  };

  // Without `pixels` it is an atlas, which starts transparent and gets no mipmaps. It keeps what is written into it
  // only until a driver takes it, so its pixels are held once.
  Texture(Size size, Format format, std::vector<std::uint8_t> pixels = {});

  // `source` names the bytes in an error.
  Texture(std::span<const std::uint8_t> png, std::string_view source);
  // Decoded once and never compacted, for a picture that is read at once and then dropped.
  static Texture Decoded(std::span<const std::uint8_t> png, std::string_view source);

  Size Dimensions() const { return size; }
  Format PixelFormat() const { return format; }
  // Not of an atlas.
  std::span<const std::uint8_t> Pixels() const;
  // Frees the pixels of a decoded picture until they are asked for again.
  void Compact() const;
  bool IsAtlas() const { return atlas; }
  // Of an atlas, only what no driver has taken yet; the rest reads as clear.
  Color At(int x, int y) const;

  // Of an atlas: a rectangle, which must lie inside, is replaced by these rows, or by another that it holds. A move
  // follows a renewal, before a driver takes the changes.
  void Write(Size corner, Size extent, std::span<const std::uint8_t> rows);
  void Move(const Moved& move);
  bool HasChanges() const { return !changes.written.empty() || !changes.moved.empty(); }
  // For a driver, which takes all that has changed since it last did.
  Changes TakeChanges() const { return std::exchange(changes, {}); }
  // Of an atlas: starts it afresh and hands back what no driver has taken. It stays the same texture, so a driver's
  // copy keeps its storage and is sent only what changes next.
  Changes Renew();

  // For a PNG file of Rgba pixels.
  void Save(const std::filesystem::path& file) const;

 private:
  int BytesPerPixel() const;
  void CheckInside(Size corner, Size extent) const;

  Size size;
  Format format = Format::Rgba;
  mutable std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> encoded;  // if it came from a file
  bool atlas = false;
  mutable Changes changes;
};

using TexturePtr = std::shared_ptr<const Texture>;

// In a template: "Textures/Smoke".
void Read(const Value& value, TexturePtr& out);

// For Camera::target. What the camera leaves empty stays transparent.
TexturePtr MakeRenderTexture(Size size);
TexturePtr DecodeTexture(std::span<const std::uint8_t> png, std::string_view source);

}  // namespace engine
