/*
 * Paints the windows, doors and shop fronts into their atlas cells. PaintOpenings walks the motifs
 * from the first up to Looted, points the brush at the cell of each and lets PaintOpening choose
 * the painter. The painters work on a square of 100 by 100 with y running down. Later strokes
 * cover earlier ones, so they go from the back forwards: frame, glass, goods or curtains, then
 * bars.
 */
#include "scenery/atlas/Brush.h"

// Windows, doors and shop fronts.
namespace forge {
using namespace engine;
namespace {

constexpr std::uint32_t kFrame = 0xf1ebdd, kDarkFrame = 0x33302f, kGloom = 0x14161c, kBoard = 0xb08a5c;

// A lit pane is just a warm gradient and returns at once; an unlit one also gets a slanting gleam
// and a shadow along its top. With Sash's x of 9 and width of 82, the gleam spans 45.9 to 74.6 at
// the top and 9 to 33.6 at the bottom.
void Pane(Brush& b, float x, float y, float width, float height, bool lit) {
  if (lit) return b.Fade(x, y, width, height, {0xffe6a3, 1, 1}, {0xf7a345, 1, 1});
  b.Fade(x, y, width, height, 0x6a8ba6, 0x27384d);
  b.Polygon({{x + width * 0.45F, y}, {x + width * 0.8F, y}, {x + width * 0.3F, y + height}, {x, y + height}},
            {0xffffff, 0.1F});
  b.Rect(x, y, width, height * 0.08F, {0x000000, 0.4F});
}

// Draws the bars between panes, not the ones around them: n columns give n - 1 uprights, so a
// count of 1 gives none in that direction. The area is x, y, width, height. Half the bar's width
// is taken off to centre it: in Sash, 9 + 82 / 2 - 2 puts the upright at 48 to 52.
void Bars(Brush& b, Vec4 area, int columns, int rows, float width, Ink ink) {
  for (int i = 1; i < columns; ++i)
    b.Rect(area.x + area.z * float(i) / float(columns) - width / 2, area.y, width, area.w, ink);
  for (int i = 1; i < rows; ++i)
    b.Rect(area.x, area.y + area.w * float(i) / float(rows) - width / 2, area.z, width, ink);
}

void Sash(Brush& b, bool lit) {
  b.Flood(kFrame);
  Pane(b, 9, 8, 82, 84, lit);
  const Ink curtain = lit ? Ink(0xd9763a, 1, 0.7F) : Ink(0xb9b4a6, 0.75F);
  // The curtains mirror each other about x = 50 and come before the bars, which have to cross over
  // them.
  b.Polygon({{9, 8}, {36, 8}, {18, 62}, {18, 92}, {9, 92}}, curtain);
  b.Polygon({{91, 8}, {64, 8}, {82, 62}, {82, 92}, {91, 92}}, curtain);
  Bars(b, {9, 8, 82, 84}, 2, 2, 4, kFrame);
}

void Shuttered(Brush& b, bool lit) {
  b.Flood(0x47705f);
  for (const float x : {3.0F, 81.0F}) Bars(b, {x, 2, 16, 96}, 1, 12, 2.5F, 0x2e4c42);
  b.Rect(22, 0, 56, 100, kFrame);
  Pane(b, 27, 6, 46, 88, lit);
  Bars(b, {27, 6, 46, 88}, 2, 3, 3, kFrame);
}

void Gridded(Brush& b, bool lit, int columns, int rows, Ink frame) {
  b.Flood(frame);
  Pane(b, 6, 5, 88, 90, lit);
  Bars(b, {6, 5, 88, 90}, columns, rows, 3, frame);
}

void Broken(Brush& b) {
  Sash(b, false);
  // The hole spans 12 to 88 across and 10 to 88 down, inside Sash's pane, so the frame stays whole
  // while the bars are broken through.
  b.Polygon(
      {{20, 20}, {44, 30}, {56, 10}, {66, 34}, {88, 30}, {74, 54}, {84, 84}, {54, 72}, {30, 88}, {32, 60}, {12, 50}},
      kGloom);
}

void Boarded(Brush& b) {
  Broken(b);
  // Each pair holds a plank's height at its left and right end. The ends lie outside 0 to 100,
  // beyond the picture. The dark line goes first and 3 lower, so that the plank leaves just a
  // strip of it showing as a shadow.
  for (const Vec2& ends : {Vec2(18, 28), Vec2(56, 46), Vec2(74, 84)}) {
    b.Line({-5, ends.x + 3}, {105, ends.y + 3}, 17, {0x000000, 0.45F});
    b.Line({-5, ends.x}, {105, ends.y}, 17, kBoard);
  }
}

void Stained(Brush& b) {
  constexpr std::uint32_t kGlass[] = {0xe8563f, 0xf7c04a, 0x4f8fe0, 0x8d5bc9, 0xf7c04a, 0x4fb9a0};
  for (float y = -10; y < 100; y += 10) {
    for (float x = -20; x < 100; x += 20) b.Rect(x, y, 20, 10, {b.dice.Pick(kGlass), 1, 0.85F});
  }
  // Five columns and ten rows repeat the 20 by 10 spacing of the glass above, so the bars hide the
  // seams between colours.
  Bars(b, {0, 0, 100, 100}, 5, 10, 2.4F, kDarkFrame);
  b.Ring(50, 50, 26, 4, kDarkFrame);
  b.Disc(50, 50, 12, {0xffe9a8, 1, 1});
}

void Door(Brush& b, Ink frame, Ink leaf) {
  b.Flood(frame);
  // The leaf runs down to 105, past the lower edge, so that no frame shows beneath the door.
  b.Rect(10, 5, 80, 100, leaf);
  Pane(b, 24, 13, 52, 26, false);
  for (const float x : {22.0F, 54.0F}) b.Rect(x, 52, 24, 38, {0x000000, 0.22F});
  b.Rect(78, 48, 7, 4, 0xe8c66a);
}

void OldDoor(Brush& b) {
  b.Flood(0x6b4630);
  Bars(b, {0, 0, 100, 100}, 8, 1, 1.6F, 0x452c20);
  Bars(b, {0, 0, 100, 100}, 2, 3, 4, kDarkFrame);
  for (const float x : {41.0F, 59.0F}) b.Ring(x, 56, 3.5F, 1.6F, 0xc9a55a);
}

void Roller(Brush& b) {
  b.Flood(0x55595e);
  b.Fade(4, 4, 92, 100, 0xb4b8b8, 0xdadcd8);
  Bars(b, {4, 4, 92, 96}, 1, 12, 1.3F, 0x84888c);
  b.Rect(44, 88, 12, 3, kDarkFrame);
}

void Shelves(Brush& b) {
  constexpr std::uint32_t kGoods[] = {0xd9503c, 0x5f9e58, 0xf2d06b, 0x4f83b8, 0xfaf0dc};
  // Here y is the top of a shelf and the goods rise from it. They are at most 13 high, so those on
  // 58 reach up to 45 and clear the shelf above, which ends at 40.5.
  for (const float y : {38.0F, 58.0F, 78.0F}) {
    for (float x = 9; x < 88; x += 8) {
      const float height = b.dice.Range(6.0F, 13.0F);
      if (b.dice.Chance(0.7F)) b.Rect(x, y - height, 6, height, {b.dice.Pick(kGoods), 1, 0.55F});
    }
    b.Rect(5, y, 90, 2.5F, {0x7a4a28, 1, 0.3F});
  }
}

void Tables(Brush& b) {
  const Ink shade{0x6e3b22, 1, 0.3F};
  for (const float x : {27.0F, 73.0F}) {
    b.Line({x, 5}, {x, 22}, 1, shade);
    b.Polygon({{x - 8, 30}, {x, 20}, {x + 8, 30}}, shade);
    // The table leg and the chairs end at 84, the lower edge of ShopFront's glass (5 + 79).
    b.Rect(x - 11, 62, 22, 3, shade);
    b.Rect(x - 1, 62, 2, 22, shade);
    for (const float side : {-17.0F, 14.0F}) b.Rect(x + side, 54, 3, 30, shade);
  }
}

void Dresses(Brush& b) {
  for (const auto& [x, cloth] : {std::pair(28.0F, 0xc2564bU), std::pair(72.0F, 0xd9c48aU)}) {
    b.Disc(x, 26, 5, 0xc9c2b4);
    b.Polygon({{x - 9, 33}, {x + 9, 33}, {x + 5, 48}, {x + 13, 74}, {x - 13, 74}, {x - 5, 48}}, cloth);
  }
}

void Looted(Brush& b) {
  b.Polygon({{12, 14}, {40, 26}, {58, 8}, {88, 22}, {78, 48}, {92, 78}, {50, 70}, {14, 80}, {24, 48}}, kGloom);
  b.Line({0, 30}, {100, 62}, 10, kBoard);
  b.Line({0, 66}, {100, 36}, 10, 0x9a7448);
}

// The display is painted between the glass and the middle bar, so the bar passes in front of the
// goods.
void ShopFront(Brush& b, bool lit, void (*display)(Brush&)) {
  b.Flood(kDarkFrame);
  Pane(b, 4, 5, 92, 79, lit);
  display(b);
  Bars(b, {4, 5, 92, 79}, 2, 1, 2, kDarkFrame);
  b.Rect(7, 88, 86, 8, 0x4a4543);
}

void PaintOpening(Brush& b, Motif motif) {
  switch (motif) {
    case Motif::Sash:
    case Motif::SashLit:
      return Sash(b, motif == Motif::SashLit);
    case Motif::Shuttered:
    case Motif::ShutteredLit:
      return Shuttered(b, motif == Motif::ShutteredLit);
    case Motif::Leaded:
    case Motif::LeadedLit:
      return Gridded(b, motif == Motif::LeadedLit, 2, 3, kFrame);
    case Motif::Factory:
    case Motif::FactoryLit:
      return Gridded(b, motif == Motif::FactoryLit, 4, 3, kDarkFrame);
    case Motif::Boarded:
      return Boarded(b);
    case Motif::Broken:
      return Broken(b);
    case Motif::Stained:
      return Stained(b);
    case Motif::Door:
      return Door(b, kFrame, 0x9c3b32);
    case Motif::OldDoor:
      return OldDoor(b);
    case Motif::SteelDoor:
      return Door(b, kDarkFrame, 0x5f7480);
    case Motif::Roller:
      return Roller(b);
    case Motif::Doorway:
      return b.Flood(kGloom);
    case Motif::Grocer:
      return ShopFront(b, true, Shelves);
    case Motif::Cafe:
      return ShopFront(b, true, Tables);
    case Motif::Boutique:
      return ShopFront(b, false, Dresses);
    default:
      return ShopFront(b, false, Looted);
  }
}

}  // namespace

void PaintOpenings(Brush& brush) {
  // Relies on the enum's order: the openings come first and Looted is the last of them. A later
  // motif would fall into PaintOpening's default and be painted as a looted shop.
  for (int motif = 0; motif <= int(Motif::Looted); ++motif) {
    brush.Begin(TileOf(Motif(motif)), 4);
    PaintOpening(brush, Motif(motif));
  }
}

}  // namespace forge
