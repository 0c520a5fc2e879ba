/*
 * Turns faces, solids and pictures into meshes in the site's own coordinates and hands them to
 * Put. Surfaces with a grain go through Face: Plane lays the corners flat and Tiled cuts them into
 * cells that each show the tile once. Walls, Taper and a grained Lathe are rings of corners which
 * Join closes with such faces, so the order of the points decides which side is seen. Rod, Blob
 * and a plain Lathe go through Add, which uses the colour but no grain. Pictures get a tile of
 * their own and lie slightly in front of their surface.
 */
#include "scenery/site/Site.h"

namespace forge {
namespace {

constexpr float kDecalLift = 0.03F, kSignAspect = 4.55F;

// Keeps the part of a convex outline in which `side` times the coordinate is at least `side` times the limit.
Outline Clipped(const Outline& outline, int axis, float limit, float side) {
  // A corner this close to the limit is kept, and an edge is split only when its ends lie clearly
  // on either side, so an edge that ends on the limit does not add the same point twice.
  constexpr float kTolerance = 1e-3F;
  Outline kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const float da = (a[axis] - limit) * side, db = (b[axis] - limit) * side;
    if (da > -kTolerance) kept.push_back(a);
    if (std::min(da, db) < -kTolerance && std::max(da, db) > kTolerance) kept.push_back(glm::mix(a, b, da / (da - db)));
  }
  return kept;
}

Outline InCell(Outline outline, Vec2 low, Vec2 high) {
  for (int axis = 0; axis < 2; ++axis) outline = Clipped(Clipped(outline, axis, low[axis], 1), axis, high[axis], -1);
  return outline;
}

// A face in its own plane, measured from the lower left of its bounds.
struct Plane {
  explicit Plane(const std::vector<Vec3>& corners) : across(Direction(corners[0], corners[1])) {
    const Vec3 inward = corners.back() - corners[0];
    // Without its share along the first edge, the last corner gives a right angle even on a
    // slanted face: with (0,0), (4,0), (3,2), (1,2) the last corner is (1,2) and `up` becomes
    // (0,1).
    up = Normalized(inward - across * glm::dot(inward, across));
    Bounds bounds;
    for (const Vec3& corner : corners)
      bounds.Include({glm::dot(corner - corners[0], across), glm::dot(corner - corners[0], up), 0});
    // Corners may lie to the left of the first one, so the origin moves to the least values and
    // the outline then runs from 0 to `size`.
    origin = corners[0] + across * bounds.min.x + up * bounds.min.y;
    size = bounds.Extent();
    // Stored backwards, so that the triangles which Tiled fans from the outline run clockwise as
    // the viewer sees them.
    for (auto corner = corners.rbegin(); corner != corners.rend(); ++corner) {
      outline.emplace_back(glm::dot(*corner - origin, across), glm::dot(*corner - origin, up));
    }
  }

  Vec3 origin, across, up;
  Vec2 size;
  Outline outline;
};

// The atlas cannot wrap, so the face is cut into one piece for each repeat of its grain.
Mesh Tiled(const Plane& plane, Paint paint) {
  // With an infinite repeat a plain face gets a single cell and `shown` becomes 0, which puts all
  // its corners on one spot of the tile.
  const float repeat = paint.grain == Grain::Plain ? INFINITY : Repeat(paint.grain);
  // Whole repeats only: a side of 5.2 with a repeat of 2 gets three cells of about 1.73, each with
  // the full tile slightly squeezed.
  const Vec2 count = glm::max(glm::round(plane.size / repeat), 1.0F), cell = plane.size / count;
  // A single cell smaller than the repeat shows just its share of the tile: a side of 0.6 with a
  // repeat of 2 shows 0.3 of it.
  const Vec2 shown = glm::mix(glm::min(cell / repeat, 1.0F), Vec2(1), glm::greaterThan(count, Vec2(1)));
  const Tile tile = TileOf(paint.grain);
  Mesh mesh;
  for (int index = 0; index < int(count.x * count.y); ++index) {
    const int column = index % int(count.x);
    const Vec2 low = Vec2(column, index / int(count.x)) * cell;
    const Outline piece = InCell(plane.outline, low, low + cell);
    if (piece.size() < 3) continue;
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Vec2& point : piece) {
      Vec2 at = (point - low) / cell * shown;
      // Every other column is mirrored, so neighbours meet at the same edge of the tile. A second
      // column exists only where shown.x is 1, which keeps the mirrored value on the tile.
      if (column % 2 == 1) at.x = 1 - at.x;
      const Vec3 position = plane.origin + plane.across * point.x + plane.up * point.y;
      mesh.vertices.push_back({position, glm::cross(plane.up, plane.across), tile.Uv(at), paint.color});
    }
    for (std::uint32_t i = 2; i < piece.size(); ++i)
      mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
  return mesh;
}

// Anticlockwise from above, starting at the front left.
std::vector<Vec3> Ring(Vec3 centre, Vec2 size) {
  const Vec3 x = kRight * size.x / 2.0F, z = kForward * size.y / 2.0F;
  return {centre - x - z, centre + x - z, centre + x + z, centre - x + z};
}

// Both rings need the same number of points in the same order. Plane takes its direction from the
// lower edge, so the end where a shape closes to a point belongs in `upper`; there the face
// becomes a triangle.
void Join(const Site& site, const std::vector<Vec3>& lower, const std::vector<Vec3>& upper, Paint paint) {
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const std::size_t next = (i + 1) % lower.size();
    std::vector corners{lower[i], lower[next], upper[next]};
    if (upper[i] != upper[next]) corners.push_back(upper[i]);
    site.Face(corners, paint);
  }
}

std::vector<Vec3> Circle(Vec2 radiusAndHeight, int sides) {
  std::vector<Vec3> points;
  for (int i = 0; i < sides; ++i) {
    // The half step turns a flat side to the front: with four sides the first two points stand at
    // 45 and -45 degrees, the front corners with which Ring starts too.
    points.push_back(Euler(0, -360 * (float(i) - 0.5F) / float(sides), 0) *
                     Vec3(0, radiusAndHeight.y, -radiusAndHeight.x));
  }
  // Rotation may leave rounding errors, and Join finds a closed end by exact comparison.
  if (radiusAndHeight.x == 0) std::ranges::fill(points, kUp * radiusAndHeight.y);
  return points;
}

Outline OutlineOf(Cut cut) {
  if (cut == Cut::Round) return Oval(Vec2(0.5F), 10);
  if (cut == Cut::Square) return Rectangle(Vec2(1));
  return {{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.22F}, {0.3F, 0.42F}, {0, 0.5F}, {-0.3F, 0.42F}, {-0.5F, 0.22F}};
}

}  // namespace

void Site::Add(Mesh mesh, Paint paint, float shadeBelow) const {
  const Vec2 blank = TileOf(Grain::Plain).Uv({});
  mesh.Paint(paint.color).MapUv([&](const Vertex&) { return blank; });
  if (shadeBelow != 1) mesh.Gradient(shadeBelow);
  Put(std::move(mesh));
}

void Site::Face(const std::vector<Vec3>& corners, Paint paint) const { Put(Tiled(Plane(corners), paint)); }

void Site::Walls(Vec3 base, Vec3 size, Paint paint) const {
  Join(*this, Ring(base, {size.x, size.z}), Ring(base + kUp * size.y, {size.x, size.z}), paint);
}

void Site::Taper(Vec3 base, Vec3 size, Vec2 top, Paint paint) const {
  constexpr float kLowestSeenFromBelow = 1.5F;
  const std::vector lower = Ring(base, {size.x, size.z}), upper = Ring(base + kUp * size.y, top);
  Join(*this, lower, upper, paint);
  // A top without width or depth is a point or a ridge and needs no lid.
  if (top.x * top.y > 0) Face(upper, paint);
  // The underside is drawn only when the base is higher than 1.5 on the lot, or when the site
  // leans by more than about 37 degrees, whose cosine is 0.8. Dividing out the axis length keeps
  // this right on scaled sites.
  if (ToLot(base).y > kLowestSeenFromBelow || frame[1].y < 0.8F * Length(frame[1]))
    Face({lower.rbegin(), lower.rend()}, paint.Plain());
}

void Site::Lathe(const std::vector<Vec2>& profile, Paint paint, int sides) const {
  if (paint.grain == Grain::Plain) return Add(forge::Lathe(profile, sides), paint);
  for (std::size_t i = 1; i < profile.size(); ++i)
    Join(*this, Circle(profile[i - 1], sides), Circle(profile[i], sides), paint);
}

void Site::Pole(Vec3 base, float radius, float height, Paint paint, int sides) const {
  At(base).Lathe({{radius, 0}, {radius, height}, {0, height}}, paint, sides);
}

void Site::Rod(Vec3 from, Vec3 to, float thickness, Paint paint) const {
  const float radius = thickness * 0.7F, length = Distance(from, to);
  // Built upright at the origin, then turned and moved in that order, because the turn is about
  // the origin. The ends stay open.
  Mesh rod = forge::Lathe({{radius, 0}, {radius, length}}, thickness < 0.1F ? 3 : 4, 180);
  Add(rod.Rotate(FromToRotation(kUp, Direction(from, to))).Move(from), paint);
}

void Site::Blob(Vec3 centre, Vec3 radii, Paint paint, int sides) const {
  const float size = std::min({radii.x, radii.y, radii.z});
  const Vec3 somewhere(Roll(0, 99), 0, 0);
  // Turned while still round and scaled afterwards, so the radii hold along the site's axes while
  // the facets differ.
  Mesh blob = Ellipsoid(kOne, sides, sides / 2 + 1).Turn({Roll(-25, 25), Roll(0, 360), 0}).Scale(radii);
  Add(blob.Move(somewhere).Roughen(size * 0.25F, size * 0.7F).Move(centre - somewhere).Faceted(), paint, 0.72F);
}

void Site::Picture(Tile tile, Vec3 centre, Vec2 size, Cut cut, Color tint) const {
  Mesh mesh = Polygon(OutlineOf(cut));
  // Read from the unscaled outline, which spans -0.5 to 0.5, so this must come before Scale.
  mesh.Paint(tint).MapUv([&](const Vertex& vertex) { return tile.Uv(Vec2(vertex.position) + 0.5F); });
  Put(mesh.Scale({size, 1}).Move(centre - kForward * kDecalLift));
}

void Site::Decal(Motif motif, Vec3 centre, Vec2 size, Cut cut, Paint tint) const {
  Picture(TileOf(motif), centre, size, cut, tint.color);
}

void Site::Sign(std::string_view text, Vec3 centre, float width) const {
  Picture(TileOf(text), centre, {width, width / kSignAspect}, Cut::Square, kWhite);
}

void Site::Panel(Tile tile, const std::array<Vec3, 4>& corners) const {
  const Vec2 at[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  Mesh mesh;
  mesh.AddFace({corners.rbegin(), corners.rend()});
  // The reversed corners begin at the upper left, and `at` follows them clockwise.
  for (int i = 0; i < 4; ++i) mesh.vertices[i].uv = tile.Uv(at[i]);
  // Half the lift of a decal, so a decal on the same plane stays in front.
  Put(mesh.Move(mesh.vertices[0].normal * kDecalLift / 2.0F));
}

}  // namespace forge
