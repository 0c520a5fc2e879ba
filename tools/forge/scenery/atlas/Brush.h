#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "kit/Image.h"
#include "scenery/atlas/Tile.h"

namespace forge {

struct Ink {
  Ink(std::uint32_t rgb, float opacity = 1, float glow = 0) : color(engine::Color::Hex(rgb, opacity)), glow(glow) {}

  engine::Color color;
  float glow;
};

// Paints colour and glow at once, one tile at a time. A tile is 100 units wide and high, with y running down.
class Brush {
 public:
  Brush();
  ~Brush();

  // What follows may run `gutter` pixels over the tile's edge.
  void Begin(Tile tile, float gutter);
  void Flood(Ink ink);
  void Rect(float x, float y, float width, float height, Ink ink);
  void Rounded(float x, float y, float width, float height, float radius, Ink ink);
  void Disc(float x, float y, float radius, Ink ink);
  void Ring(float x, float y, float radius, float width, Ink ink);
  void Polygon(std::initializer_list<engine::Vec2> points, Ink ink);
  void Line(engine::Vec2 from, engine::Vec2 to, float width, Ink ink);
  void Fade(float x, float y, float width, float height, Ink top, Ink bottom);
  // Centred on the tile at height `y`, undistorted, and narrowed if it would not fit.
  void Text(std::string_view text, float y, float height, Ink ink);

  // Its alpha is 1 minus the glow.
  Image Picture() const;

  engine::Dice dice{7};

 private:
  struct Layer;

  template <class Draw>
  void Apply(Ink ink, Draw draw);

  std::unique_ptr<Layer> color, glow;
  float aspect = 1;
};

void PaintGrains(Brush& brush);
void PaintOpenings(Brush& brush);
void PaintFittings(Brush& brush);
void PaintSigns(Brush& brush);

}  // namespace forge
