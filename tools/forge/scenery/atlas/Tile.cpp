/*
 * Works out where each grain, motif and sign lies in the atlas. The three TileOf overloads turn
 * their argument into an index and hand it to Cell with the top and cell size of their band.
 * Position in an enum or in the table of signs therefore decides the place in the picture, and
 * painters and users agree because both ask here.
 */
#include "scenery/atlas/Tile.h"

#include "engine/core/Error.h"

namespace forge {
using namespace engine;
namespace {

// A sign's cell follows from its row in this table. Six fit side by side and seven rows fit below
// 1456, so there is room for 42.
constexpr Lettering kLetterings[] = {
    {"VOLT FUEL", 0xc8372d, 0xfff3d6, true},
    {"SUNNY'S DINER", 0x1d2438, 0xff6f91, true},
    {"MEGA MART", 0x1f5fa8, 0xffe45e, true},
    {"STARLITE MOTEL", 0x17343c, 0x6ff5e0, true},
    {"LINDEN SCHOOL", 0xf0e8d4, 0x7a2f28},
    {"FIRE STATION 7", 0x9e2b25, 0xfff3d6},
    {"HARDWARE", 0xd9822b, 0x2a2320},
    {"LAUNDRY", 0x3f8fb0, 0xffffff},
    {"PIZZA", 0x26402e, 0xffcf5e, true},
    {"PHARMACY", 0x1f6b4a, 0xc9ffd9, true},
    {"HOME 3 : 2 GUEST", 0x1c2622, 0xffb347, true},
    {"VISIT VARNHOLT", 0x2d7f9d, 0xfff3d6},
    {"BAKERY", 0x5b3524, 0xf5d9a0},
    {"BOOKS", 0x27404f, 0xe9d9b0},
    {"CAFE LUNA", 0x3a1f33, 0xffc86b, true},
    {"HOTEL KRONE", 0x23262e, 0xffd27a, true},
    {"ANTIQUES", 0x3f4a2f, 0xe9d9b0},
    {"BUTCHER", 0x7c2a26, 0xf7ecd9},
    {"FLOWERS", 0xe9dfc8, 0x9c3d54},
    {"HOLT BREWERY", 0x2c3b2c, 0xf0c868},
    {"OPERA", 0x401a22, 0xffd98a, true},
    {"FISH MARKET", 0x1f4e63, 0xf2f0e4},
    {"NORDLINE", 0x24364d, 0xf2f0e4},
    {"COLD STORE", 0xdfe6e6, 0x1f5f80},
    {"PIER 9", 0xe0a52e, 0x22262b},
    {"THE ANCHOR", 0x182a33, 0x7fe3ff, true},
    {"SHIPYARD", 0x8a3a28, 0xf2e8d4},
    {"FERRY", 0x1f5f80, 0xffffff, true},
    {"FLAMMABLE", 0xb8352b, 0xffffff},
    {"CHECKPOINT", 0x3d4630, 0xf2ecd0},
    {"QUARANTINE", 0xe5b62f, 0x1d1d1d},
    {"FIELD HOSPITAL", 0xeeeae0, 0xb8352b},
    {"MOTOR POOL", 0x3d4630, 0xf2ecd0},
    {"EVACUATION", 0x1e6b45, 0xffffff, true},
    {"DANGER MINES", 0xb8352b, 0xffffff},
    {"NORTH PASS 2 KM", 0x1e6b45, 0xffffff},
    {"HANGAR 1", 0x30363a, 0xf2ecd0},
    {"POLICE", 0x1d2d55, 0xffffff},
    {"ALIVE INSIDE", 0xe6dfcd, 0xa3261f},
    {"KEEP OUT", 0xe6dfcd, 0x24201d},
};

// The atlas holds three bands of equal cells: grains, motifs and signs.
Tile Cell(int index, float top, Vec2 size, float inset) {
  // The division rounds down, which leaves a spare strip at the right: 2048 / 168 gives 12 motifs
  // a row. Doorway, index 15, falls in column 3 of row 1, so its cell starts at (504, 936). The
  // inset of 4 makes that (508, 940), with a size of 160 by 160.
  const int columns = int(kAtlasPixels / size.x);
  const int row = index / columns;
  const Vec2 corner(float(index % columns) * size.x, top + float(row) * size.y);
  return {corner + inset, size - 2 * inset};
}

}  // namespace

Tile TileOf(Grain grain) { return Cell(int(grain), 0, {256, 256}, kGrainGutter); }

// The grains above fill three rows of 256, hence the 768. Four rows of motifs end at 1440, before
// the signs begin at 1456.
Tile TileOf(Motif motif) { return Cell(int(motif), 768, {168, 168}, 4); }

Tile TileOf(std::string_view signText) {
  // The whole text must match a table entry, capitals and spaces included.
  const auto* sign = std::ranges::find(kLetterings, signText, &Lettering::text);
  if (sign == std::end(kLetterings)) Fail("the atlas has no sign \"{}\"", signText);
  return Cell(int(sign - kLetterings), 1456, {336, 80}, 4);
}

float Repeat(Grain grain) {
  switch (grain) {
    case Grain::Storeys:
      return 12;
    case Grain::Concrete:
    case Grain::Plaster:
    case Grain::Timbered:
    case Grain::Stone:
    case Grain::Brick:
    case Grain::Siding:
    case Grain::Shingles:
    case Grain::Camouflage:
    case Grain::Corrugated:
      return 3;
    // A grain without a case of its own repeats every 2 metres.
    default:
      return 2;
  }
}

std::span<const Lettering> Letterings() { return kLetterings; }

}  // namespace forge
