/*
 * Turns loose triangles and seed points into the bytes of a navigation mesh. Triangles are sorted
 * into square tiles, the tiles are baked in parallel, and the result is loaded into a temporary
 * surface. A flood fill from the seeds along the polygon links then decides what stays: polygons
 * it did not reach lose their flags, and tiles without a reached polygon are dropped. The fill has
 * to wait until the tiles are loaded, because Detour makes the links as it adds them.
 */
#include "engine/nav/mesh/NavBake.h"

#include <map>
#include <set>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Parallel.h"
#include "engine/nav/mesh/NavFile.h"
#include "engine/nav/mesh/NavSurfaceData.h"
#include "engine/nav/mesh/NavTile.h"

namespace engine {
namespace {

constexpr Vec3 kSeedReach{1.5F, 1, 1.5F};

using Cell = std::pair<int, int>;

// Rounds down rather than towards zero, so that the cells on both sides of the origin are equally
// wide: with tiles of 25.6, -0.1 falls in cell -1 and 25.7 in cell 1.
int CellOf(float coordinate, float tileSize) { return static_cast<int>(std::floor(coordinate / tileSize)); }

template <class Visit>
void ForCells(Vec3 low, Vec3 high, float tileSize, Visit visit) {
  for (int x = CellOf(low.x, tileSize); x <= CellOf(high.x, tileSize); ++x) {
    for (int z = CellOf(low.z, tileSize); z <= CellOf(high.z, tileSize); ++z) visit(Cell(x, z));
  }
}

// The seeds decide which cells exist and the triangles only fill those, so the first loop must
// finish before the second. The ordered map keeps the order of the tiles the same from run to run.
std::vector<NavTile> SortIntoTiles(const NavSource& source) {
  const float tileSize = NavTile::Size(source);
  std::map<Cell, std::vector<NavTriangle>> cells;
  for (const Vec3& seed : source.seeds) {
    ForCells(seed - source.range, seed + source.range, tileSize, [&](Cell cell) { cells[cell]; });
  }
  const float border = NavTile::Border(source);
  for (const NavTriangle& triangle : source.triangles) {
    const auto& [a, b, c] = triangle;
    // The bounds are widened by the border, so a triangle near an edge is copied to the tiles on
    // both sides of it.
    ForCells(min(a, min(b, c)) - border, max(a, max(b, c)) + border, tileSize, [&](Cell cell) {
      if (const auto found = cells.find(cell); found != cells.end()) found->second.push_back(triangle);
    });
  }
  std::vector<NavTile> tiles;
  for (auto& [cell, triangles] : cells) {
    if (!triangles.empty()) tiles.push_back({cell.first, cell.second, std::move(triangles)});
  }
  return tiles;
}

std::vector<std::string> BakeTiles(const NavSource& source) {
  const std::vector<NavTile> tiles = SortIntoTiles(source);
  std::vector<std::string> baked(tiles.size());
  // Each job writes only its own slot, so the order of the tiles does not depend on which one
  // finishes first.
  ParallelFor(int(tiles.size()), [&](int i) { baked[i] = tiles[i].Bake(source); });
  std::erase(baked, "");
  return baked;
}

std::set<dtPolyRef> ReachedFrom(const std::vector<Vec3>& seeds, const NavSurface::Data& surface) {
  std::vector<dtPolyRef> open;
  for (const Vec3& seed : seeds) {
    const auto spot = surface.Find(seed, kSeedReach);
    if (!spot) Fail("navigation seed ({}, {}, {}) is not on walkable ground", seed.x, seed.y, seed.z);
    open.push_back(spot->polygon);
  }
  std::set<dtPolyRef> reached;
  while (!open.empty()) {
    const dtPolyRef current = open.back();
    open.pop_back();
    // A polygon is pushed again for each link that leads to it. Skipping the ones already in the
    // set is what ends the loop.
    if (!reached.insert(current).second) continue;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    surface.mesh.getTileAndPolyByRefUnsafe(current, &tile, &polygon);
    for (auto link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      open.push_back(tile->links[link].ref);
    }
  }
  return reached;
}

// Closes the other polygons to every query, and leaves out the tiles that have none left.
std::vector<std::string> KeepOnly(const std::set<dtPolyRef>& kept, dtNavMesh& mesh) {
  std::vector<std::string> tiles;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    // The overload of getTile that takes an index is public only on a const mesh.
    const dtMeshTile* tile = std::as_const(mesh).getTile(i);
    if (!tile->header) continue;
    bool used = false;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPolyRef polygon = mesh.getPolyRefBase(tile) + p;
      used |= kept.contains(polygon);
      if (!kept.contains(polygon)) mesh.setPolyFlags(polygon, 0);
    }
    // The flags are cleared inside the tile's own data, so the copy has to be taken after the loop
    // to carry them.
    if (used) tiles.emplace_back(tile->data, tile->data + tile->dataSize);
  }
  return tiles;
}

}  // namespace

void NavSource::AddBox(Vec3 center, Vec3 size, Quat rotation) {
  const glm::mat3 half(Compose(kZero, rotation, size / 2.0F));
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 u = half[(axis + 1) % 3];
    const Vec3 v = half[(axis + 2) % 3];
    for (const Vec3& face : {center - half[axis], center + half[axis]}) {
      triangles.push_back({face - u - v, face + u - v, face + u + v});
      triangles.push_back({face - u - v, face + u + v, face - u + v});
    }
  }
}

std::string BakeNavMesh(const NavSource& source) {
  NavFile file{NavTile::Size(source), BakeTiles(source)};
  // The surface holds its own copy of the tiles, so file.tiles can be replaced while the mesh is
  // still in use.
  NavSurface::Data surface(file, "navigation mesh");
  file.tiles = KeepOnly(ReachedFrom(source.seeds, surface), surface.mesh);
  return file.Write();
}

}  // namespace engine
