/*
 * Paints one tile for each motif and one for each lettered sign. PaintFittings walks the motifs
 * and PaintFitting picks the drawing for each, while PaintSigns works from the list of letterings.
 * Both call Begin before they draw. Later shapes cover earlier ones, so the order of calls within
 * a drawing matters.
 */
#include "scenery/atlas/Brush.h"

// Parts of vehicles and street furniture, pictograms, posters and lettered signs.
namespace forge {
using namespace engine;
namespace {

constexpr std::uint32_t kInk = 0x222428, kPaper = 0xf0ead8, kAlarm = 0xc4362c, kCaution = 0xedbd32;

// Keeps a sign legible at night.
constexpr float kSignGlow = 0.3F;

// Zero degrees is at the top and angles run clockwise, as y points down: 90 degrees at radius 10
// gives (60, 50).
Vec2 Around(float degrees, float radius) {
  return Vec2(50) + Vec2(std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))) * radius;
}

// The first spoke points up and the rest follow at equal angles, 30 degrees apart for 12. An inner
// radius of 0 makes them meet in the middle, so four form a cross.
void Spokes(Brush& b, int count, float inner, float outer, float width, Ink ink) {
  for (int i = 0; i < count; ++i) {
    const float angle = 360.0F * float(i) / float(count);
    b.Line(Around(angle, inner), Around(angle, outer), width, ink);
  }
}

void Clock(Brush& b) {
  b.Flood(0xb8933f);
  b.Disc(50, 50, 42, {0xfff1c9, 1, 0.7F});
  Spokes(b, 12, 31, 39, 3.5F, kInk);
  // The marks and hands have no glow, so they stay dark on the lit face. The short hand at -12
  // degrees and the long one at -70 read about 11:48.
  b.Line({50, 50}, Around(-12, 22), 5, kInk);
  b.Line({50, 50}, Around(-70, 33), 3, kInk);
}

void Manhole(Brush& b) {
  b.Flood(0x2c2c30);
  b.Disc(50, 50, 42, 0x615a55);
  for (const float radius : {12.0F, 25.0F, 37.0F}) b.Ring(50, 50, radius, 3, 0x3a3838);
  Spokes(b, 12, 12, 37, 3, 0x3a3838);
}

void Wheel(Brush& b) {
  b.Flood(0x232427);
  b.Disc(50, 50, 28, 0xb9bcbd);
  Spokes(b, 5, 11, 23, 8, 0x4a4d52);
  b.Disc(50, 50, 5, 0x4a4d52);
}

void CarEnd(Brush& b, Ink lamp, Ink middle) {
  b.Flood(0x2b2d31);
  for (const float x : {3.0F, 77.0F}) b.Rounded(x, 14, 20, 72, 6, lamp);
  for (const float y : {22.0F, 44.0F, 66.0F}) b.Rect(32, y, 36, 11, middle);
}

void Crate(Brush& b) {
  b.Flood(0xf2f2f2);
  b.Rect(12, 12, 76, 76, 0xbdbdbd);
  for (const float y : {31.0F, 50.0F, 69.0F}) b.Line({12, y}, {88, y}, 1.6F, 0x808080);
  // The darker, wider line goes first and slightly lower, so it shows as a shadow along the brace
  // painted over it.
  b.Line({12, 90}, {88, 14}, 15, 0x909090);
  b.Line({10, 88}, {88, 10}, 13, 0xf2f2f2);
}

void ContainerEnd(Brush& b) {
  b.Flood(0xb8b8b8);
  // The doors cover 5 to 49 and 51 to 95, and the flood shows through as the seam between them.
  for (const float x : {5.0F, 51.0F}) b.Rect(x, 6, 44, 88, 0xe6e6e6);
  for (const float y : {25.0F, 48.0F, 71.0F}) b.Line({5, y}, {95, y}, 5, 0xcccccc);
  for (const float x : {20.0F, 40.0F, 60.0F, 80.0F}) b.Line({x, 3}, {x, 97}, 2.4F, 0x808080);
}

void Vent(Brush& b) {
  b.Flood(0xb4b8b8);
  // Slats start at 12, 25, 38, 51, 64 and 77; the next would start at 90 and is left out.
  for (float y = 12; y < 90; y += 13) b.Rect(10, y, 80, 8, 0x3b3f44);
}

void Pump(Brush& b) {
  b.Flood(kPaper);
  b.Rect(-5, 55, 110, 50, kAlarm);
  b.Rect(14, 12, 72, 30, kInk);
  b.Text("0.00", 27, 18, {0x9dffb0, 1, 1});
}

void Biohazard(Brush& b) {
  b.Flood(kCaution);
  for (const float angle : {0.0F, 120.0F, 240.0F}) b.Disc(Around(angle, 19).x, Around(angle, 19).y, 21, kInk);
  // The cut-outs reach 42 from the centre and the dark discs 40, so each cut opens the outer edge
  // and leaves horns. All the dark discs must be down first, or a later one would fill an earlier
  // cut.
  for (const float angle : {0.0F, 120.0F, 240.0F}) b.Disc(Around(angle, 26).x, Around(angle, 26).y, 16, kCaution);
  b.Ring(50, 50, 21, 4, kInk);
  b.Disc(50, 50, 5, kCaution);
}

void Star(Brush& b) {
  b.Flood(0x4d573a);
  for (float angle = 0; angle < 360; angle += 72)
    b.Polygon({Around(angle, 42), Around(angle + 36, 16), {50, 50}, Around(angle - 36, 16)}, kPaper);
}

void Missing(Brush& b) {
  b.Flood(kPaper);
  b.Text("MISSING", 14, 16, kAlarm);
  b.Rect(24, 28, 52, 44, 0x9aa3a8);
  b.Disc(50, 46, 11, 0x4a4f57);
  b.Rounded(32, 58, 36, 14, 6, 0x4a4f57);
  for (const float y : {80.0F, 88.0F}) b.Line({14, y}, {86, y}, 3, 0x77736a);
}

void Evacuate(Brush& b) {
  b.Flood(0xd9722b);
  b.Polygon({{50, 10}, {80, 40}, {61, 40}, {61, 62}, {39, 62}, {39, 40}, {20, 40}}, kPaper);
  b.Text("GO NORTH", 80, 18, kInk);
}

void Crest(Brush& b) {
  b.Flood(0x8f2d2d);
  b.Polygon({{22, 22}, {78, 22}, {78, 56}, {50, 82}, {22, 56}}, 0xe8c66a);
  b.Polygon({{32, 32}, {43, 32}, {50, 54}, {57, 32}, {68, 32}, {50, 70}}, 0x8f2d2d);
}

// A motif without a case of its own gets the crest. In the cases joined by commas the calls run
// from left to right, so the background comes first.
void PaintFitting(Brush& b, Motif motif) {
  switch (motif) {
    case Motif::Clock:
      return Clock(b);
    case Motif::Manhole:
      return Manhole(b);
    case Motif::Wheel:
      return Wheel(b);
    case Motif::CarNose:
      return CarEnd(b, {0xfff2c4, 1, 0.8F}, 0x8d9196);
    case Motif::CarTail:
      return CarEnd(b, {0xe03a2a, 1, 0.6F}, 0xd9d6c8);
    case Motif::Glass:
      // There is no flood here, so the fade itself starts outside the tile to cover the gutter.
      return b.Fade(-4, -4, 108, 108, 0x5f8099, 0x202c3c), b.Line({30, 105}, {62, -5}, 16, {0xffffff, 0.12F});
    case Motif::Crate:
      return Crate(b);
    case Motif::ContainerEnd:
      return ContainerEnd(b);
    case Motif::Vent:
      return Vent(b);
    case Motif::Pump:
      return Pump(b);
    case Motif::Stop:
      return b.Flood(kPaper), b.Disc(50, 50, 43, kAlarm), b.Text("STOP", 50, 32, kPaper);
    case Motif::NoEntry:
      return b.Flood(kAlarm), b.Rect(16, 41, 68, 18, kPaper);
    case Motif::Warning:
      return b.Flood(kCaution), b.Ring(50, 50, 41, 5, kInk), b.Text("!", 50, 54, kInk);
    case Motif::Biohazard:
      return Biohazard(b);
    case Motif::RedCross:
      return b.Flood(kPaper), Spokes(b, 4, 0, 34, 22, kAlarm);
    case Motif::Star:
      return Star(b);
    case Motif::Missing:
      return Missing(b);
    case Motif::Evacuate:
      return Evacuate(b);
    case Motif::Lifebuoy:
      // The bands run past the tile's edge at 50, and the dark disc hides where they cross,
      // leaving a striped ring.
      return b.Flood(0xe8622d), Spokes(b, 4, 0, 56, 18, kPaper), b.Disc(50, 50, 27, 0x39434a);
    default:
      return Crest(b);
  }
}

}  // namespace

void PaintFittings(Brush& brush) {
  // The loop takes everything from Clock up to Count, so a new motif has to be placed between them
  // to be painted.
  for (int motif = int(Motif::Clock); motif < int(Motif::Count); ++motif) {
    brush.Begin(TileOf(Motif(motif)), 4);
    PaintFitting(brush, Motif(motif));
  }
}

void PaintSigns(Brush& brush) {
  for (const Lettering& sign : Letterings()) {
    const Ink ink{sign.ink, 1, sign.neon ? 1 : kSignGlow};
    const Ink board{sign.board, 1, kSignGlow};
    brush.Begin(TileOf(sign.text), 4);
    brush.Flood(board);
    brush.Rect(1.5F, 6, 97, 88, ink);
    // The board colour inside the ink leaves a frame. It is 0.8 units wide at the sides and 3.5 at
    // top and bottom, since units on a wide tile are longer across than down.
    brush.Rect(2.3F, 9.5F, 95.4F, 81, board);
    brush.Text(sign.text, 50, 56, ink);
  }
}

}  // namespace forge
