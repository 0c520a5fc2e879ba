#pragma once

#include <array>

#include "engine/core/Random.h"
#include "kit/Model.h"
#include "scenery/site/Palette.h"
#include "survey/Survey.h"

namespace forge {

// A lot is a square of the town's grid: a plot from (-30, 0) to (30, 60), with half a street on every side.
inline constexpr float kLotSize = 72, kPlotSize = 60, kCellSize = 2, kWaterLevel = -1.4F;
inline constexpr int kLotCells = int(kLotSize / kCellSize);
inline constexpr Vec3 kLotCorner{-36, 0, -6}, kLotCentre{0, 0, 30};

// From which distance a piece is drawn.
enum class Range { Always, Near, Far };

// The floor of a lot, as square cells that are land or water.
struct Ground {
  Paint& At(int x, int z) { return cells[z * kLotCells + x]; }
  Paint At(int x, int z) const { return cells[z * kLotCells + x]; }
  float Level(int x, int z) const { return At(x, z).grain == Grain::Water ? kWaterLevel : 0; }
  static Vec3 Corner(int x, int z) { return kLotCorner + Vec3(x, 0, z) * kCellSize; }

  // Merges alike cells into squares of up to `span` a side, and leaves out what the buildings stand on.
  Mesh Surface(int span, const std::vector<Solid>& solids) const;
  // The walls between land and water, each as its two upper corners, seen from the water.
  std::vector<std::array<Vec3, 2>> Banks() const;
  std::vector<Solid> Slabs() const;

  std::array<Paint, kLotCells * kLotCells> cells;
};

// A soft round patch of colour.
struct Halo {
  float Share(Vec3 point) const { return Ramp(radius, radius * 0.15F, Distance(point, centre)); }

  Vec3 centre;
  float radius;
  Color color;
};

// All that is built on one lot, in the lot's own space.
struct Lot {
  Mesh& Pieces(Range range) { return pieces[int(range)]; }

  std::string name;
  Vec3 origin;
  bool backdrop = false;  // only ever seen from afar
  bool snowy = false;
  Dice dice;

  Ground ground;
  std::array<Mesh, 3> pieces;
  std::vector<Solid> solids;
  std::vector<Halo> lights, smudges;
  std::vector<Node> loose;  // not merged into the scenery
  std::map<std::string, Mark, std::less<>> marks;
};

// Bakes shade and light into the lot and cuts it into the nodes that are culled one by one, placed in the world.
std::vector<Node> Finish(Lot& lot, const Material& material);
// The template fields of a collider made of the boxes, about `origin`.
std::string ColliderFields(const std::vector<Solid>& solids, Vec3 origin = kZero);

}  // namespace forge
