/*
 * Draws shapes and text with Cairo on two surfaces of the same size, one for colour and one for
 * glow. Begin must come before the drawing of a tile, as it sets the place, clip and scale that
 * later calls use. Shapes pass through Apply, which repeats them on both surfaces, and Picture
 * merges the two at the end.
 */
#include "scenery/atlas/Brush.h"

#include <cairo.h>

namespace forge {
using namespace engine;

struct Brush::Layer {
  ~Layer() {
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
  }

  const std::uint32_t* Pixels() const {
    // Cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  }

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kAtlasPixels, kAtlasPixels);
  // This must stay below the surface, because members are initialised in the order they are
  // declared.
  cairo_t* pen = cairo_create(surface);
};

Brush::Brush() : color(std::make_unique<Layer>()), glow(std::make_unique<Layer>()) {
  cairo_set_source_rgb(color->pen, 0.8, 0.8, 0.8);
  cairo_paint(color->pen);
}

Brush::~Brush() = default;

// Draw runs twice and must leave no path or changed state behind. The glow is laid on with the
// colour's opacity, so an opaque ink without glow also puts out a glowing shape beneath it.
template <class Draw>
void Brush::Apply(Ink ink, Draw draw) {
  cairo_set_source_rgba(color->pen, ink.color.r, ink.color.g, ink.color.b, ink.color.a);
  draw(color->pen);
  cairo_set_source_rgba(glow->pen, ink.glow, ink.glow, ink.glow, ink.color.a);
  draw(glow->pen);
}

void Brush::Begin(Tile tile, float gutter) {
  aspect = tile.size.x / tile.size.y;
  for (cairo_t* pen : {color->pen, glow->pen}) {
    cairo_identity_matrix(pen);
    cairo_reset_clip(pen);
    cairo_translate(pen, tile.corner.x, tile.corner.y);
    // The clip is set before the scaling, while a unit is still a pixel, so the gutter is equally
    // wide on all sides whatever the tile's shape.
    cairo_rectangle(pen, -gutter, -gutter, tile.size.x + 2 * gutter, tile.size.y + 2 * gutter);
    cairo_clip(pen);
    cairo_scale(pen, tile.size.x / 100, tile.size.y / 100);
  }
}

void Brush::Flood(Ink ink) { Apply(ink, cairo_paint); }

void Brush::Rect(float x, float y, float width, float height, Ink ink) {
  Polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, ink);
}

void Brush::Rounded(float x, float y, float width, float height, float radius, Ink ink) {
  Apply(ink, [&](cairo_t* pen) {
    cairo_arc(pen, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(pen, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(pen, x + radius, y + radius, radius, kPi, kPi * 1.5);
    cairo_arc(pen, x + width - radius, y + radius, radius, kPi * 1.5, kPi * 2);
    cairo_fill(pen);
  });
}

void Brush::Disc(float x, float y, float radius, Ink ink) {
  // With a radius of half the side the straight edges shrink to nothing and the four arcs close
  // into a circle.
  Rounded(x - radius, y - radius, 2 * radius, 2 * radius, radius, ink);
}

void Brush::Ring(float x, float y, float radius, float width, Ink ink) {
  Apply(ink, [&](cairo_t* pen) {
    cairo_arc(pen, x, y, radius, 0, 2 * kPi);
    cairo_set_line_width(pen, width);
    cairo_stroke(pen);
  });
}

void Brush::Polygon(std::initializer_list<Vec2> points, Ink ink) {
  Apply(ink, [&](cairo_t* pen) {
    for (const Vec2& point : points) cairo_line_to(pen, point.x, point.y);
    cairo_fill(pen);
  });
}

void Brush::Line(Vec2 from, Vec2 to, float width, Ink ink) {
  // The two ends must differ, since the normal is divided by their distance.
  const Vec2 side = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * width / 2.0F;
  Polygon({from - side, from + side, to + side, to - side}, ink);
}

void Brush::Fade(float x, float y, float width, float height, Ink top, Ink bottom) {
  constexpr int kBands = 16;
  for (int band = 0; band < kBands; ++band) {
    const float t = float(band) / kBands;
    Ink ink = top;
    ink.color = Lerp(top.color, bottom.color, t);
    // Each band reaches down to the bottom and is painted over by the next, which leaves no seams
    // between them. The last one is 15/16 of the way to the bottom colour, and the glow stays that
    // of the top.
    Rect(x, y + height * t, width, height * (1 - t), ink);
  }
}

void Brush::Text(std::string_view text, float y, float height, Ink ink) {
  constexpr double kWidest = 88;
  const std::string letters(text);
  Apply(ink, [&](cairo_t* pen) {
    cairo_save(pen);
    cairo_select_font_face(pen, "Bebas Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, 100);
    cairo_text_extents_t box;
    cairo_text_extents(pen, letters.c_str(), &box);
    const double scale = height / box.height;
    cairo_translate(pen, 50, y);
    // Dividing by the aspect undoes the tile's stretch. For letters measured 70 high and 400 wide,
    // a height of 35 gives a scale of 0.5; on a tile twice as wide as high the width factor would
    // be 0.29, but the limit of 88 units cuts it to 0.22.
    cairo_scale(pen, std::min(scale / aspect * 1.15, kWidest / box.width), scale);
    cairo_move_to(pen, -box.x_bearing - box.width / 2, -box.y_bearing - box.height / 2);
    cairo_text_path(pen, letters.c_str());
    cairo_fill(pen);
    cairo_restore(pen);
  });
}

Image Brush::Picture() const {
  Image picture{Size(kAtlasPixels)};
  const std::uint32_t* colors = color->Pixels();
  const std::uint32_t* glows = glow->Pixels();
  for (Color& pixel : picture.pixels) pixel = Glowing(Hex(*colors++), Hex(*glows++).g);
  return picture;
}

}  // namespace forge
