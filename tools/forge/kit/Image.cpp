/*
 * Makes, samples, combines and shrinks pictures held as floating-point colours, and turns them
 * into PNG bytes and back. Pixels are stored with straight alpha. Drawing and shrinking go through
 * premultiplied colour and return to straight at the end, so that clear pixels lend no colour to
 * their neighbours.
 */
#include "kit/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Error.h"

namespace forge {
namespace {

Color Premultiplied(Color color) { return Shade(color, color.a); }

// A fully clear pixel has no colour to recover, and dividing by its alpha would be a division by
// zero.
Color Straight(Color premultiplied) { return premultiplied.a > 0 ? Shade(premultiplied, 1 / premultiplied.a) : kClear; }

}  // namespace

Image::Image(Size size, const std::function<Color(Vec2)>& rule) : Image(size) {
  // Rows are shared out by ParallelFor(), so the rule must bear being called for several at once.
  ParallelFor(size.y, [&](int y) {
    for (int x = 0; x < size.x; ++x) At(x, y) = rule((Vec2(x, y) + 0.5F) / Vec2(size));
  });
}

Color Image::Sample(Vec2 uv) const {
  // Adding the size keeps the place positive for the conversion and the remainder. With a width of
  // 4 and u = 0 it is 3.5, an even blend of pixels 3 and 0.
  const Vec2 place = glm::fract(uv) * Vec2(size) - 0.5F + Vec2(size);
  const Size first = Size(place) % size, second = (first + 1) % size;
  const Vec2 t = glm::fract(place);
  const auto row = [&](int y) { return Lerp(At(first.x, y), At(second.x, y), t.x); };
  return Lerp(row(first.y), row(second.y), t.y);
}

void Image::Draw(const Image& other, Size topLeft) {
  // Parts that hang over an edge are cut off; topLeft may be negative.
  const Size from = glm::max(topLeft, 0), to = glm::min(topLeft + other.size, size);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Color over = other.At(x - topLeft.x, y - topLeft.y);
      At(x, y) = Straight(Premultiplied(over) + Premultiplied(At(x, y)) * (1 - over.a));
    }
  }
}

Image Image::Shrunk(int factor) const {
  // Rows and columns beyond the last whole square are dropped: 10 pixels by a factor of 4 make 2.
  Image small(size / factor);
  for (int y = 0; y < small.size.y * factor; ++y) {
    for (int x = 0; x < small.size.x * factor; ++x) {
      Color& sum = small.At(x / factor, y / factor);
      sum = sum + Premultiplied(At(x, y)) * (1 / float(factor * factor));
    }
  }
  for (Color& pixel : small.pixels) pixel = Straight(pixel);
  return small;
}

Image ContactSheet(const std::vector<Image>& pictures, int columns) {
  // The first picture sets the cell size, and an empty list throws here. Rows round up: 7 pictures
  // in 3 columns take 3.
  const Size each = pictures.at(0).size;
  const int count = int(pictures.size());
  Image sheet(each * Size(columns, (count + columns - 1) / columns));
  for (int i = 0; i < count; ++i) sheet.Draw(pictures[i], each * Size(i % columns, i / columns));
  return sheet;
}

std::string EncodePng(const Image& image) {
  std::vector<std::uint8_t> channels;
  for (const Color pixel : image.pixels) {
    for (const float value : {pixel.r, pixel.g, pixel.b, pixel.a})
      channels.push_back(std::lround(Clamp01(value) * 255));
  }
  std::string png;
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  if (!stbi_write_png_to_func(append, &png, image.size.x, image.size.y, 4, channels.data(), 0))
    Fail("cannot encode a PNG");
  return png;
}

Image DecodePng(std::string_view bytes) {
  Size size;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  // Asking for 4 channels gives pictures without alpha an opaque one, and the pointer frees the
  // data even when something below throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> channels(
      stbi_load_from_memory(data, int(bytes.size()), &size.x, &size.y, nullptr, 4), stbi_image_free);
  if (!channels) Fail("cannot decode a PNG: {}", stbi_failure_reason());
  Image image(size);
  const stbi_uc* next = channels.get();
  for (Color& pixel : image.pixels) {
    pixel = Color{float(next[0]), float(next[1]), float(next[2]), float(next[3])} * (1.0F / 255);
    next += 4;
  }
  return image;
}

}  // namespace forge
