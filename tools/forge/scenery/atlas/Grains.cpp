/*
 * Paints the surface grains, mostly in light greys, out of a few shared patterns: speckles,
 * strokes, courses of stones, laps and ribs. PaintGrains opens a tile for each grain and
 * PaintGrain combines the patterns, from the background up. The patterns run past the tile's edges
 * so that the gutter is filled as well. Random choices come from the brush's single dice, so an
 * extra draw in one grain changes the look of those painted after it.
 */
#include "scenery/atlas/Brush.h"

namespace forge {
using namespace engine;
namespace {

// The multiplication copies one byte into all three channels: 0.5 becomes 127 and then 0x7f7f7f.
// The value must stay within 0 and 1, or it would spill into the next channel.
Ink Grey(float value, float opacity = 1) { return {std::uint32_t(value * 255) * 0x010101U, opacity}; }

Vec2 Anywhere(Brush& b) { return {b.dice.Range(-8.0F, 108.0F), b.dice.Range(-8.0F, 108.0F)}; }

void Speckle(Brush& b, int count, float radius, float opacity) {
  for (int i = 0; i < count; ++i) {
    const Vec2 at = Anywhere(b);
    const float size = radius * b.dice.Range(0.5F, 1.2F);
    b.Disc(at.x, at.y, size, Grey(b.dice.Range(0.6F, 1.0F), opacity));
  }
}

void Strokes(Brush& b, int count, Vec2 reach, float lean, float width, float opacity) {
  for (int i = 0; i < count; ++i) {
    const Vec2 at = Anywhere(b);
    const Vec2 end = at + reach * b.dice.Range(0.5F, 1.0F);
    // Strokes are between half and all of the reach long, and the lean moves the tip sideways by
    // chance. A lean of 0 keeps them parallel.
    const Vec2 tip = end + Vec2(b.dice.Range(-lean, lean), 0);
    b.Line(at, tip, width, Grey(b.dice.Range(0.66F, 1.0F), opacity));
  }
}

struct Bond {
  int columns, rows;
  // The stagger is the shift of odd rows as a share of a cell, and the spread is how much darker
  // than 0.95 a stone may get.
  float joint, jointGrey, rounding = 0.3F, spread = 0.14F, stagger = 0.5F;
};

// Rows of stones, each with a lit upper edge.
void Courses(Brush& b, Bond bond) {
  b.Flood(Grey(bond.jointGrey));
  const Vec2 cell(100.0F / float(bond.columns), 100.0F / float(bond.rows));
  const Vec2 size = cell - bond.joint;
  // The extra rows and columns fill the gutter, and column -1 also closes the gap that the stagger
  // opens on the left. An even number of rows lets the joints at the bottom edge continue those at
  // the top.
  for (int row = -2; row < bond.rows + 2; ++row) {
    for (int column = -1; column <= bond.columns; ++column) {
      // For brick a cell is about 14.3 by 6.25 and a stone 13.4 by 5.35, with odd rows moved right
      // by 7.1. Row -1 counts as odd too.
      const Vec2 at = cell * Vec2(float(column) + float(row & 1) * bond.stagger, row) + bond.joint / 2;
      const float grey = 0.95F - b.dice.Value() * bond.spread;
      b.Rounded(at.x, at.y, size.x, size.y, bond.rounding, Grey(grey + 0.05F));
      // The face covers the lighter stone except for a strip 0.9 high at the top, which remains as
      // the lit edge.
      b.Rounded(at.x, at.y + 0.9F, size.x, size.y - 0.9F, bond.rounding, Grey(grey));
    }
  }
}

void Laps(Brush& b, int count, float shade) {
  const float step = 100.0F / float(count);
  // The shadow takes the top 22 percent of each step. Shingles use 8 laps for 8 rows, so it falls
  // on the start of each row.
  for (int lap = -1; lap <= count; ++lap) b.Rect(-10, float(lap) * step, 120, step * 0.22F, {0x000000, shade});
}

void Ribs(Brush& b, int count, float width, Ink ink) {
  const float step = 100.0F / float(count);
  // Ribs are centred on multiples of the step, so the first and last lie half inside the tile and
  // their halves match across its edges. Three ribs of width 0.5 give bars 16.7 wide.
  for (int rib = -1; rib <= count + 1; ++rib) b.Rect(step * (float(rib) - width / 2), -10, step * width, 120, ink);
}

void Timbers(Brush& b) {
  const Ink oak = 0x5c4436;
  for (const float y : {0.0F, 100.0F}) b.Line({-10, y}, {110, y}, 9, oak);
  // The posts at 0 and 100 are likewise cut in half by the edges, and so are the beams above.
  for (const float x : {0.0F, 27.0F, 73.0F, 100.0F}) b.Line({x, -10}, {x, 110}, 5, oak);
  b.Line({0, 76}, {100, 76}, 4, oak);
  b.Line({0, 76}, {27, 2}, 4, oak);
  b.Line({100, 76}, {73, 2}, 4, oak);
  b.Line({27, 76}, {73, 100}, 3, oak);
  b.Line({73, 76}, {27, 100}, 3, oak);
}

void Storeys(Brush& b) {
  for (float y = 7; y < 100; y += 25) {
    for (float x = 5; x < 100; x += 20)
      b.Rect(x, y, 10, 12, b.dice.Chance(0.12F) ? Ink(0xffe9b0, 1, 1) : Ink(0x66748a));
  }
}

void PaintGrain(Brush& b, Grain grain) {
  // This base remains under grains that only add marks; others flood again with their own tone.
  b.Flood(Grey(0.9F));
  switch (grain) {
    case Grain::Asphalt:
      return Speckle(b, 70, 8, 0.1F), Speckle(b, 900, 0.9F, 0.45F);
    case Grain::Paving:
      return Courses(b, {.columns = 2, .rows = 2, .joint = 1.4F, .jointGrey = 0.66F, .spread = 0.07F, .stagger = 0});
    case Grain::Cobbles:
      return Courses(b, {.columns = 6, .rows = 8, .joint = 1.5F, .jointGrey = 0.62F, .rounding = 4, .spread = 0.2F});
    case Grain::Grass:
      return Strokes(b, 700, {0, 7}, 3, 1.1F, 0.5F);
    case Grain::Dirt:
      return Speckle(b, 60, 7, 0.12F), Speckle(b, 160, 1.1F, 0.55F);
    case Grain::Concrete:
      return Courses(b, {.columns = 1, .rows = 1, .joint = 1.4F, .jointGrey = 0.62F, .spread = 0.06F, .stagger = 0}),
             Speckle(b, 40, 9, 0.08F), Speckle(b, 300, 0.8F, 0.35F);
    case Grain::Water:
      return b.Flood(Grey(0.8F)), Strokes(b, 36, {34, 0}, 4, 4.5F, 0.8F);
    case Grain::Plaster:
      return Speckle(b, 50, 9, 0.06F), Strokes(b, 26, {8, 0}, 1, 2.4F, 0.22F);
    case Grain::Snow:
      return b.Flood(Grey(0.96F)), Speckle(b, 40, 9, 0.05F), Speckle(b, 120, 0.6F, 0.25F);
    case Grain::Leaves:
      return Speckle(b, 700, 3, 0.7F);
    case Grain::Camouflage:
      return Speckle(b, 70, 12, 0.8F);
    case Grain::Brick:
      return Courses(b, {.columns = 7, .rows = 16, .joint = 0.9F, .jointGrey = 0.72F, .spread = 0.2F});
    case Grain::Siding:
      return b.Flood(Grey(0.96F)), Laps(b, 11, 0.17F);
    case Grain::Stone:
      return Courses(b, {.columns = 3, .rows = 6, .joint = 1.1F, .jointGrey = 0.66F, .rounding = 1.5F});
    case Grain::Shingles:
      // The laps have to come after the courses, which flood the whole tile and would wipe them
      // out.
      return Courses(b, {.columns = 8, .rows = 8, .joint = 0.8F, .jointGrey = 0.68F, .rounding = 2}), Laps(b, 8, 0.16F);
    case Grain::Corrugated:
      return b.Flood(Grey(0.96F)), Ribs(b, 10, 0.38F, Grey(0.76F)), Strokes(b, 14, {0, 40}, 0, 3, 0.14F);
    case Grain::Planks:
      return Strokes(b, 90, {0, 60}, 0, 2, 0.3F), Ribs(b, 8, 0.1F, Grey(0.55F));
    case Grain::Sandbags:
      return Courses(b, {.columns = 3, .rows = 8, .joint = 1.6F, .jointGrey = 0.5F, .rounding = 5});
    case Grain::Timbered:
      return b.Flood(Grey(0.97F)), Timbers(b);
    case Grain::Storeys:
      return Storeys(b);
    case Grain::Stripes:
      return b.Flood(0xffffff), Ribs(b, 3, 0.5F, Grey(0.62F));
    case Grain::Hazard:
      return b.Flood(0xffffff), Ribs(b, 3, 0.5F, Grey(0.16F));
    default:
      return b.Flood(0xffffff);
  }
}

}  // namespace

void PaintGrains(Brush& brush) {
  for (int grain = 0; grain < int(Grain::Count); ++grain) {
    brush.Begin(TileOf(Grain(grain)), kGrainGutter);
    PaintGrain(brush, Grain(grain));
  }
}

}  // namespace forge
