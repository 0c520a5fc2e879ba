#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace forge {

inline constexpr int kAtlasPixels = 2048;

// Grey patterns that repeat over a face and take its colour.
enum class Grain {
  Plain,
  Asphalt,
  Paving,
  Cobbles,
  Grass,
  Dirt,
  Concrete,
  Water,
  Plaster,
  Snow,
  Leaves,
  Camouflage,
  // From here on a pattern has an upper side.
  Brick,
  Siding,
  Stone,
  Shingles,
  Corrugated,
  Planks,
  Sandbags,
  Timbered,
  Storeys,
  Stripes,
  Hazard,
  Count
};

// Pictures that are stuck on a face. A window is followed by its lit form.
enum class Motif {
  Sash,
  SashLit,
  Shuttered,
  ShutteredLit,
  Leaded,
  LeadedLit,
  Factory,
  FactoryLit,
  Boarded,
  Broken,
  Stained,
  Door,
  OldDoor,
  SteelDoor,
  Roller,
  Doorway,
  Grocer,
  Cafe,
  Boutique,
  Looted,
  Clock,
  Manhole,
  Wheel,
  CarNose,
  CarTail,
  Glass,
  Crate,
  ContainerEnd,
  Vent,
  Pump,
  Stop,
  NoEntry,
  Warning,
  Biohazard,
  RedCross,
  Star,
  Missing,
  Evacuate,
  Lifebuoy,
  Crest,
  Count
};

struct Lettering {
  std::string_view text;
  std::uint32_t board, ink;
  bool neon = false;
};

// A rectangle of the atlas, in pixels from its top left corner.
struct Tile {
  engine::Vec2 corner, size;

  // `at` runs from 0 to 1, rightwards and upwards.
  engine::Vec2 Uv(engine::Vec2 at) const {
    return (corner + size * engine::Vec2(at.x, 1 - at.y)) / float(kAtlasPixels);
  }
};

// The room around a grain's tile into which its pattern runs on, so that distant faces do not pick up a neighbour.
inline constexpr float kGrainGutter = 16;

Tile TileOf(Grain grain);
Tile TileOf(Motif motif);
Tile TileOf(std::string_view signText);

// The side of the square, in metres, over which a grain repeats.
float Repeat(Grain grain);
std::span<const Lettering> Letterings();

}  // namespace forge
