/*
 * Turns a lot's grid of painted cells into the drawn surface, the edges where land meets water,
 * and the slabs that carry collisions. Ground::Level gives the height in all three, so they agree
 * on where the water is. The surface is made from large squares that AddSquare splits until each
 * has one paint, while the slabs join cells by height alone.
 */
#include "scenery/site/Lot.h"

namespace forge {
namespace {

constexpr float kSlabDepth = 4, kLowestBuilding = 2.5F;

// Compares whole paints, so a change of colour splits a square as much as a change of grain.
bool Alike(const Ground& ground, int x, int z, int span) {
  for (int i = 0; i < span * span; ++i) {
    if (ground.At(x + i % span, z + i / span) != ground.At(x, z)) return false;
  }
  return true;
}

// One solid has to hold all the corners; two that cover the square together do not count. The
// corners are raised by 0.1 to lie inside a solid that stands on the ground, not on its face.
bool Covered(const std::vector<Vec3>& corners, const std::vector<Solid>& solids) {
  return std::ranges::any_of(solids, [&](const Solid& solid) {
    return solid.size.y > kLowestBuilding &&
           std::ranges::all_of(corners, [&](Vec3 corner) { return solid.Contains(corner + kUp * 0.1F); });
  });
}

// Every other square is mirrored, so that neighbours share their vertices.
void AddSquare(Mesh& mesh, const Ground& ground, int x, int z, int span, const std::vector<Solid>& solids) {
  if (!Alike(ground, x, z, span)) {
    // Even spans are halved and odd ones go straight to single cells, as in 6, 3, 1. A single cell
    // is alike by itself, which ends the recursion.
    const int part = span % 2 == 0 ? span / 2 : 1;
    for (int row = z; row < z + span; row += part) {
      for (int column = x; column < x + span; column += part) AddSquare(mesh, ground, column, row, part, solids);
    }
    return;
  }
  const glm::ivec2 steps[] = {{x, z}, {x, z + span}, {x + span, z + span}, {x + span, z}};
  std::vector<Vec3> corners;
  for (const glm::ivec2& step : steps) corners.push_back(Ground::Corner(step.x, step.y) + kUp * ground.Level(x, z));
  if (Covered(corners, solids)) return;
  const Paint paint = ground.At(x, z);
  mesh.AddFace(corners, paint.color);
  // Sets the four vertices just added. With a span of 2, the square from x 2 to 4 runs from 1 to 0
  // and the one before it from 0 to 1, so both have 1 at x 2.
  for (int i = 0; i < 4; ++i) mesh.vertices.end()[i - 4].uv = TileOf(paint.grain).Uv(steps[i] / span % 2);
}

}  // namespace

// `span` must divide kLotCells, or the last squares would read past the end of a row.
Mesh Ground::Surface(int span, const std::vector<Solid>& solids) const {
  Mesh mesh;
  for (int z = 0; z < kLotCells; z += span) {
    for (int x = 0; x < kLotCells; x += span) AddSquare(mesh, *this, x, z, span, solids);
  }
  return mesh.Weld();
}

std::vector<std::array<Vec3, 2>> Ground::Banks() const {
  std::vector<std::array<Vec3, 2>> banks;
  // The sign of the rise tells which side is land, and swapping the corners turns the wall towards
  // the water. Equal levels give no wall.
  const auto add = [&](Vec3 left, Vec3 right, float rise) {
    if (rise > 0) banks.push_back({left, right});
    if (rise < 0) banks.push_back({right, left});
  };
  for (int z = 0; z < kLotCells; ++z) {
    for (int x = 0; x < kLotCells; ++x) {
      if (z > 0) add(Corner(x, z), Corner(x + 1, z), Level(x, z) - Level(x, z - 1));
      if (x > 0) add(Corner(x, z + 1), Corner(x, z), Level(x, z) - Level(x - 1, z));
    }
  }
  return banks;
}

std::vector<Solid> Ground::Slabs() const {
  std::vector<Solid> slabs;
  for (int z = 0; z < kLotCells; ++z) {
    // `end` carries over, so each run starts where the last one of equal level stopped.
    for (int x = 0, end = 0; x < kLotCells; x = end) {
      while (end < kLotCells && Level(end, z) == Level(x, z)) ++end;
      const Vec3 size(float(end - x) * kCellSize, kSlabDepth, kCellSize);
      const Vec3 centre = Corner(x, z) + size / 2.0F + kUp * (Level(x, z) - kSlabDepth);
      // Looks for a slab of the same width that ends where this row begins. Comparing the whole
      // centre also compares the height, which keeps land and water apart.
      const auto before = std::ranges::find_if(slabs, [&](const Solid& slab) {
        return slab.size.x == size.x && slab.centre + kForward * (slab.size.z + kCellSize) / 2.0F == centre;
      });
      if (before == slabs.end()) {
        slabs.push_back({centre, size});
      } else {
        // Growing by a cell while the centre moves by half a cell keeps the slab's first edge in
        // place.
        before->size.z += kCellSize;
        before->centre.z += kCellSize / 2;
      }
    }
  }
  return slabs;
}

}  // namespace forge
