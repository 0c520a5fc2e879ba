/*
 * Loads baked tiles into a Detour mesh and answers questions about it. A query first snaps its
 * points to polygons with Find or one of its wrappers, which try a small box before a larger one,
 * and then searches from those polygons. Paths are found in two stages: a chain of polygons, then
 * the corners of the shortest line through that chain. The mesh reads the tile strings in place,
 * so they must stay unchanged in size for as long as it lives.
 */
#include "engine/nav/mesh/NavSurface.h"

#include <array>
#include <bit>

#include "engine/core/Error.h"
#include "engine/nav/mesh/NavSurfaceData.h"

namespace engine {
namespace {

// In a 32-bit reference this leaves ten bits for Detour's salt, the fewest that its init accepts.
constexpr int kReferenceBits = 22;  // shared by the numbers of a tile and of a polygon in it
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 1024;  // polygons
constexpr int kMostCorners = 128;
constexpr Vec3 kUnderfoot{0.3F, 1, 0.3F};
constexpr Vec3 kFootingReach{3, 2, 3};
constexpr Vec3 kGoalReach{15, 30, 15};
constexpr float kShortestWalk = 0.02F;

}  // namespace

float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

NavSurface::Data::Data(const NavFile& file, std::string_view name) : tiles(file.tiles) {
  // Detour splits the reference bits by powers of two. Five tiles give bit_ceil(6) = 8 slots,
  // which leaves 4194304 / 8 = 524288 polygons for each; the added one keeps the capacity above
  // zero when there are no tiles.
  const int capacity = static_cast<int>(std::bit_ceil(tiles.size() + 1));
  const dtNavMeshParams params{.tileWidth = file.tileSize,
                               .tileHeight = file.tileSize,
                               .maxTiles = capacity,
                               .maxPolys = (1 << kReferenceBits) / capacity};
  const auto check = [&](dtStatus status) {
    if (dtStatusFailed(status)) Fail("{}: the tiles do not form a navigation mesh", name);
  };
  check(mesh.init(&params));
  for (std::string& tile : tiles) {
    // addTile reads the header straight away, so a string too short to hold one has to be turned
    // down first.
    if (tile.size() < sizeof(dtMeshHeader)) check(DT_FAILURE);
    // With flags of 0 the memory still belongs to the string, and Detour will not free it.
    check(mesh.addTile(reinterpret_cast<unsigned char*>(tile.data()), static_cast<int>(tile.size()), 0, 0, nullptr));
  }
  check(query.init(&mesh, kSearchNodes));
}

std::optional<NavSpot> NavSurface::Data::Find(Vec3 point, Vec3 reach) const {
  NavSpot spot;
  query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
  // Detour offers any polygon whose bounds are within reach.
  if (spot.polygon == 0 || any(greaterThan(abs(spot.point - point), reach))) return std::nullopt;
  return spot;
}

// The narrow box goes first so that ground almost straight below wins over a ledge to the side,
// which the wider box might find nearer.
std::optional<NavSpot> NavSurface::Data::FindFooting(Vec3 point) const {
  const auto underfoot = Find(point, kUnderfoot);
  return underfoot ? underfoot : Find(point, kFootingReach);
}

std::optional<NavSpot> NavSurface::Data::FindGoal(Vec3 point) const {
  const auto footing = FindFooting(point);
  return footing ? footing : Find(point, kGoalReach);
}

NavPath NavSurface::Data::FindPath(const NavSpot& start, const NavSpot& goal) const {
  std::array<dtPolyRef, kLongestPath> polygons;
  int count = 0;
  query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &filter, polygons.data(), &count,
                 kLongestPath);
  if (count == 0) return {};
  NavPath path{.polygons = {polygons.begin(), polygons.begin() + count}};
  // When the goal cannot be reached, or the search runs out of nodes or room, Detour still returns
  // a chain, but it ends at some other polygon. The last polygon therefore tells the two cases
  // apart, and the end point is moved onto it below.
  path.status = path.polygons.back() == goal.polygon ? PathStatus::Complete : PathStatus::Partial;
  Vec3 end;
  query.closestPointOnPoly(path.polygons.back(), &goal.point.x, &end.x, nullptr);
  path.corners = Corners(start.point, end, path.polygons);
  return path;
}

std::vector<Vec3> NavSurface::Data::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
  std::array<Vec3, kMostCorners> corners;
  int count = 0;
  query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners[0].x, nullptr,
                         nullptr, &count, kMostCorners);
  // Makes the list end at the target in both edge cases: with no corners it becomes the only one,
  // and with a full array it replaces the last of the 128.
  if (count == 0 || count == kMostCorners) corners[std::max(count, 1) - 1] = to;
  return {corners.begin(), corners.begin() + std::max(count, 1)};
}

NavSurface::NavSurface(std::string_view bytes, std::string_view name)
    : data(std::make_unique<Data>(NavFile::Read(bytes, name), name)) {}

// Defined here because destroying the unique_ptr needs the complete Data.
NavSurface::~NavSurface() = default;

std::optional<Vec3> NavSurface::NearestPoint(Vec3 point, float within) const {
  const auto spot = data->Find(point, Vec3(within));
  // Find searches a box, whose corners lie farther away than its sides: for a distance of 1, up to
  // about 1.73. This cuts it down to a sphere.
  if (!spot || Distance(spot->point, point) > within) return std::nullopt;
  return spot->point;
}

NavPath NavSurface::FindPath(Vec3 from, Vec3 to) const {
  const auto start = data->FindFooting(from);
  const auto goal = data->FindGoal(to);
  return start && goal ? data->FindPath(*start, *goal) : NavPath();
}

Vec3 NavSurface::Raycast(Vec3 from, Vec3 to) const {
  const auto start = data->FindFooting(from);
  if (!start) return from;
  std::array<dtPolyRef, kLongestPath> polygons;
  int count = 0;
  float fraction = 0;
  Vec3 normal;
  data->query.raycast(start->polygon, &start->point.x, &to.x, &data->filter, &fraction, &normal.x, polygons.data(),
                      &count, kLongestPath);
  const Vec3 reached = Lerp(start->point, to, fraction);
  // Returns the very value passed in, so that a caller can test for a blocked walk by comparing
  // the two points.
  if (count == 0 || Length(Flat(reached - from)) < kShortestWalk) return from;
  Vec3 end;
  data->query.closestPointOnPoly(polygons[count - 1], &reached.x, &end.x, nullptr);
  return end;
}

}  // namespace engine
