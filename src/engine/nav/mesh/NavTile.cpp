/*
 * Bakes one square of the navigation mesh with Recast and packs it as a Detour tile. The triangles
 * become a field of solid spans, then open cells that an agent can stand on, then regions,
 * outlines and polygons. Each stage reads what the one before left in the members, so the order in
 * Bake is fixed, and a failed stage ends the bake with the tile's coordinates. A tile without
 * polygons gives an empty string.
 */
#include "engine/nav/mesh/NavTile.h"

#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr int kTileCells = 128;
constexpr int kSmallestIsland = 16;    // cells
constexpr int kMergedRegion = 400;     // cells
constexpr int kLongestEdge = 60;       // cells
constexpr float kOutlineError = 1.2F;  // cells
constexpr float kDetailSpacing = 1.5F;
constexpr float kDetailError = 0.1F;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int RadiusCells(const NavSource& source) { return static_cast<int>(std::ceil(source.agentRadius / source.cellSize)); }
// Erosion eats a radius inwards from the edge of the field, and the three extra cells keep its
// effects clear of the square itself. With a radius of 0.4 and cells of 0.2 this is 2 + 3 = 5
// cells, or 1 metre.
int BorderCells(const NavSource& source) { return RadiusCells(source) + 3; }

class TileBaker {
 public:
  TileBaker(const NavTile& tile, const NavSource& source) : tile(tile), source(source) {}

  std::string Bake() {
    Rasterize();
    FindWalkable();
    MakePolygons();
    // Must come before Pack, since Detour refuses to build a tile that has no polygons.
    if (polygons->npolys == 0) return "";
    LowerToGround();
    return Pack();
  }

 private:
  void Check(bool done) const {
    if (!done) Fail("cannot bake navigation tile ({}, {})", tile.x, tile.z);
  }

  void CreateField() {
    Vec3 low = Vec3(tile.x, 0, tile.z) * NavTile::Size(source) - NavTile::Border(source);
    Vec3 high = Vec3(tile.x + 1, 0, tile.z + 1) * NavTile::Size(source) + NavTile::Border(source);
    // Needs at least one triangle; SortIntoTiles passes on no empty tiles.
    low.y = high.y = tile.triangles[0][0].y;
    for (const auto& [a, b, c] : tile.triangles) {
      low.y = std::min({low.y, a.y, b.y, c.y});
      high.y = std::max({high.y, a.y, b.y, c.y});
    }
    // Rounding down to a whole metre puts the height steps of neighbouring tiles on a common grid
    // when cellHeight divides a metre evenly, as 0.05 does, whatever their lowest points are.
    low.y = std::floor(low.y) - 1;
    high.y += 1;
    // With the defaults this is 128 + 2 * 5 = 138 cells along each side.
    const int cells = kTileCells + 2 * BorderCells(source);
    Check(rcCreateHeightfield(&context, *solid, cells, cells, &low.x, &high.x, source.cellSize, source.cellHeight));
  }

  void Rasterize() {
    CreateField();
    const float flatEnough = std::cos(glm::radians(source.maxSlope));
    for (const auto& [a, b, c] : tile.triangles) {
      // The y of the unit normal is the cosine of the slope, so at 45 degrees it must be at least
      // about 0.707. The absolute value makes either winding count as ground.
      const bool walkable = std::abs(Normalized(cross(b - a, c - a)).y) >= flatEnough;
      // Steep triangles are still rasterized, as unwalkable, because they have to block the way
      // and limit the headroom.
      Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, 2));
    }
  }

  void FindWalkable() {
    // Rounded, because a float quotient can land just under the whole number and truncation would
    // lose a cell. The defaults give 36 cells of height and 8 of step.
    const int height = static_cast<int>(std::lround(source.agentHeight / source.cellHeight));
    const int step = static_cast<int>(std::lround(source.maxStep / source.cellHeight));
    // The first filter makes low obstacles walkable again, so it has to run before the two that
    // take walkability away; otherwise it could undo their work at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterLedgeSpans(&context, height, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    Check(rcBuildCompactHeightfield(&context, height, step, *solid, *open));
    // Shrinks the ground by the agent's radius, so that queries can treat the agent as a point.
    Check(rcErodeWalkableArea(&context, RadiusCells(source), *open));
  }

  void MakePolygons() {
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Check(rcBuildDistanceField(&context, *open));
    Check(rcBuildRegions(&context, *open, BorderCells(source), kSmallestIsland, kMergedRegion));
    Check(rcBuildContours(&context, *open, kOutlineError, kLongestEdge, *outlines));
    // Leaves the polygon count at zero, which Bake takes as an empty tile.
    if (outlines->nconts == 0) return;
    Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    Check(rcBuildPolyMeshDetail(&context, *polygons, *open, kDetailSpacing, kDetailError, *detail));
    // A query filter skips polygons whose flags share no bit with its mask, and Recast leaves them
    // at zero.
    std::fill_n(polygons->flags, polygons->npolys, 1);
  }

  // Recast puts polygons on top of the cells that hold the ground, and their detail one cell higher still.
  void LowerToGround() {
    // Polygon heights are stored as steps above bmin, so moving bmin moves them all at once.
    // Detail vertices are in world units and have to be moved one by one.
    polygons->bmin[1] -= source.cellHeight;
    for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= 2 * source.cellHeight;
  }

  std::string Pack() const {
    dtNavMeshCreateParams params{.verts = polygons->verts,
                                 .vertCount = polygons->nverts,
                                 .polys = polygons->polys,
                                 .polyFlags = polygons->flags,
                                 .polyAreas = polygons->areas,
                                 .polyCount = polygons->npolys,
                                 .nvp = polygons->nvp,
                                 .detailMeshes = detail->meshes,
                                 .detailVerts = detail->verts,
                                 .detailVertsCount = detail->nverts,
                                 .detailTris = detail->tris,
                                 .detailTriCount = detail->ntris,
                                 .tileX = tile.x,
                                 .tileY = tile.z,
                                 .walkableHeight = source.agentHeight,
                                 .walkableRadius = source.agentRadius,
                                 .walkableClimb = source.maxStep,
                                 .cs = source.cellSize,
                                 .ch = source.cellHeight,
                                 .buildBvTree = true};
    std::copy_n(polygons->bmin, 3, params.bmin);
    std::copy_n(polygons->bmax, 3, params.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    // Takes ownership of the buffer that Detour allocated, so that it is freed even if copying it
    // into the string throws.
    const Owned<void> owner{data, dtFree};
    return {data, data + size};
  }

  const NavTile& tile;
  const NavSource& source;
  rcContext context{false};
  Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
  Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

float NavTile::Size(const NavSource& source) { return kTileCells * source.cellSize; }

float NavTile::Border(const NavSource& source) { return static_cast<float>(BorderCells(source)) * source.cellSize; }

std::string NavTile::Bake(const NavSource& source) const { return TileBaker(*this, source).Bake(); }

}  // namespace engine
