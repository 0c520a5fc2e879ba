#pragma once

#include <string>
#include <vector>

#include "kit/Forge.h"

namespace forge {

// Rows run from the top.
struct Image {
  explicit Image(Size size = {}, Color fill = kClear) : size(size), pixels(std::size_t(size.x * size.y), fill) {}
  // Asks the rule for the middle of each pixel.
  Image(Size size, const std::function<Color(Vec2 uv)>& rule);

  Color& At(int x, int y) { return pixels[y * size.x + x]; }
  Color At(int x, int y) const { return pixels[y * size.x + x]; }
  // Filtered and repeating.
  Color Sample(Vec2 uv) const;
  // Lays another picture over this one.
  void Draw(const Image& other, Size topLeft);
  // Averages squares of so many pixels a side.
  Image Shrunk(int factor) const;

  Size size;
  std::vector<Color> pixels;
};

// Pictures of one size, side by side in rows.
Image ContactSheet(const std::vector<Image>& pictures, int columns);

std::string EncodePng(const Image& image);
Image DecodePng(std::string_view bytes);
inline void WritePng(const Path& file, const Image& image) { WriteFile(file, EncodePng(image)); }

}  // namespace forge
