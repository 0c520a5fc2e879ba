/*
 * Defines the paints that the scenery is built with, each a colour paired with the grain of its
 * surface. Variants are derived where they are needed, by chaining calls such as
 * kOlive.Shaded(0.85F).On(Grain::Siding). The grain is more than looks: Ground::Level puts cells
 * of Grain::Water at kWaterLevel, so painting a cell with kWater also lowers it.
 */
#pragma once

#include "kit/Forge.h"
#include "scenery/atlas/Tile.h"

namespace forge {

// A small value type. Its methods return changed copies, so they work on the constants below and
// at compile time.
struct Paint {
  constexpr Paint On(Grain other) const { return {color, other}; }
  constexpr Paint Plain() const { return On(Grain::Plain); }
  // Factors above 1 brighten, as in kSoot.Shaded(1.4F). The grain is kept.
  constexpr Paint Shaded(float k) const { return {Shade(color, k), grain}; }
  // The glow is held in the colour itself, so a later On keeps it.
  constexpr Paint Lit(float glow = 1) const { return {Glowing(color, glow), grain}; }
  // Equal means the same colour and the same grain. Ground cells are merged by this test, so a
  // slightly different shade is enough to keep them apart.
  bool operator==(const Paint&) const = default;

  // The order of the two fields matters, since the constants below are filled in by position.
  Color color;
  Grain grain = Grain::Plain;
};

// Paints.
inline constexpr Paint kChalk{Hex(0xefe9da)}, kCream{Hex(0xe8d5a8)}, kGrey{Hex(0x8d9299)}, kSlate{Hex(0x565e6e)},
    kIron{Hex(0x363a42)}, kSoot{Hex(0x242326)}, kSteel{Hex(0xaab2b8)}, kRed{Hex(0xc4402f)}, kRust{Hex(0x9a5232)},
    kOrange{Hex(0xe27d2d)}, kYellow{Hex(0xeab830)}, kOchre{Hex(0xdca552)}, kRose{Hex(0xd98f7e)}, kMint{Hex(0x9cc7b0)},
    kGreen{Hex(0x3f7350)}, kTeal{Hex(0x2f8a8c)}, kSky{Hex(0x8db6d4)}, kBlue{Hex(0x38659e)}, kNavy{Hex(0x2a3b58)},
    kPlum{Hex(0x74445a)}, kOlive{Hex(0x66703f)}, kKhaki{Hex(0xb5a273)}, kWood{Hex(0xb08552)}, kBark{Hex(0x5f4533)},
    kCopper{Hex(0x5fa593)}, kGold{Hex(0xe0b040)}, kGore{Hex(0x5e1a1a)};

// Building materials.
inline constexpr Paint kBrick{Hex(0xb25f48), Grain::Brick}, kDarkBrick{Hex(0x84504a), Grain::Brick},
    kSandstone{Hex(0xd4bf98), Grain::Stone}, kGranite{Hex(0x9a9a9e), Grain::Stone},
    kConcrete{Hex(0xb5b2a8), Grain::Concrete}, kTiles{Hex(0xbd5c3a), Grain::Shingles},
    kSlates{Hex(0x5d6679), Grain::Shingles}, kShakes{Hex(0x7d5f50), Grain::Shingles},
    kPlanks{Hex(0xa9825a), Grain::Planks}, kTin{Hex(0x9aa5ab), Grain::Corrugated},
    kSandbags{Hex(0xb9a678), Grain::Sandbags}, kCamouflage{Hex(0x74804a), Grain::Camouflage},
    kHazard{Hex(0xeab830), Grain::Hazard};

// Plants.
inline constexpr Paint kLeaf{Hex(0x5c9440)}, kLime{Hex(0x93ad42)}, kAmber{Hex(0xe0a032)}, kMaple{Hex(0xd0602e)},
    kNeedles{Hex(0x35654c)}, kHedge{Hex(0x4f8440), Grain::Leaves};

// Ground.
inline constexpr Paint kAsphalt{Hex(0x676a74), Grain::Asphalt}, kPavement{Hex(0xbdb6a8), Grain::Paving},
    kLawn{Hex(0x7ba04a), Grain::Grass}, kCobbles{Hex(0x9c9189), Grain::Cobbles},
    kFlagstones{Hex(0xc7b394), Grain::Paving}, kEarth{Hex(0xa8825a), Grain::Dirt}, kGravel{Hex(0x8f8a84), Grain::Dirt},
    kQuay{Hex(0x9a9c9a), Grain::Concrete}, kMud{Hex(0x857666), Grain::Dirt}, kSnow{Hex(0xd9e1ec), Grain::Snow},
    kWater{Glowing(Hex(0x2f7486), 0.25F), Grain::Water};

// Light.
inline constexpr Color kLamplight = Hex(0xffd08a), kFirelight = Hex(0xff9a40), kFloodlight = Hex(0xdceaff);

}  // namespace forge
