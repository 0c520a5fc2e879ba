/*
 * Builds meshes from rings of points: an outline is placed in space several times, and Skin()
 * joins the copies with a wall, closes the ends and makes the result face outwards. Extrusions,
 * sweeps, tubes and lofts differ only in how they place their rings, so all of them end in Skin().
 * Lathe() uses the bare wall instead, and Polygon() a single lid. Rings of one skin need the same
 * number of points, and point i of one is joined to point i of the next.
 */
#include "engine/core/Error.h"
#include "kit/Shapes.h"

namespace forge {
namespace {

using Ring = std::vector<Vec3>;

constexpr float kExtrusionCrease = 28;

template <class Place>
Ring RingOf(const Outline& outline, Place place) {
  Ring ring;
  for (const Vec2& point : outline) ring.push_back(place(point));
  return ring;
}

// Twice the area, pointing along the normal. Parts of a concave ring that the fan covers wrongly
// cancel out. An anticlockwise outline in the xy plane gives a positive z.
Vec3 AreaOf(const Ring& ring) {
  Vec3 area;
  for (std::size_t i = 2; i < ring.size(); ++i) area += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
  return area;
}

// The corner must turn the same way as the whole ring, and no other point may lie in or on its
// triangle. Points that coincide with a corner are passed over, or a doubled point would block the
// ear.
bool IsEar(const Ring& ring, std::size_t tip, Vec3 normal) {
  const Vec3 a = ring[(tip + ring.size() - 1) % ring.size()], b = ring[tip], c = ring[(tip + 1) % ring.size()];
  const auto turn = [&](Vec3 from, Vec3 to, Vec3 point) {
    return glm::dot(glm::cross(to - from, point - from), normal);
  };
  return turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](Vec3 p) {
           return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
         });
}

// Fills a ring, concave or not, by clipping ears.
Mesh Lid(Ring ring) {
  const Vec3 normal = AreaOf(ring);
  Mesh lid;
  for (std::size_t tip = 0; ring.size() >= 3; ++tip) {
    // If no corner passes, the search stops after one round and clips the corner it has reached.
    // Every turn thus removes a point, and a ring of n points always ends as n - 2 triangles.
    for (std::size_t tries = 0; tries < ring.size() && !IsEar(ring, tip % ring.size(), normal); ++tries) ++tip;
    tip %= ring.size();
    lid.AddFace({ring[(tip + ring.size() - 1) % ring.size()], ring[tip], ring[(tip + 1) % ring.size()]});
    ring.erase(ring.begin() + std::ptrdiff_t(tip));
  }
  return lid;
}

Mesh Wall(const std::vector<Ring>& rings, bool closed) {
  // A closed wall repeats its first point as an extra column, so that u can run on to 1 at the
  // seam: 4 points give 5 columns, with u at 0, 0.25, 0.5, 0.75 and 1.
  const std::uint32_t points = rings[0].size(), columns = points + (closed ? 1 : 0);
  Mesh wall;
  for (std::uint32_t row = 0; row < rings.size(); ++row) {
    if (rings[row].size() != points) Fail("ring {} has {} points, the first has {}", row, rings[row].size(), points);
    for (std::uint32_t column = 0; column < columns; ++column) {
      const std::uint32_t here = wall.vertices.size(), below = here - columns;
      const Vec2 uv = Vec2(column, row) / Vec2(columns - 1, rings.size() - 1);
      wall.vertices.push_back({.position = rings[row][column % points], .uv = uv});
      if (row > 0 && column > 0)
        wall.indices.insert(wall.indices.end(), {below - 1, below, here, below - 1, here, here - 1});
    }
  }
  return wall;
}

// Sums signed tetrahedra from the origin to each triangle. The sign tells which way the faces
// look, but only if the meshes added together enclose a space and share the origin.
float VolumeOf(const Mesh& mesh, Vec3 origin) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position - origin; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
  }
  return volume / 6;
}

Ring Level(const Outline& outline, float z) {
  return RingOf(outline, [=](Vec2 point) { return Vec3(point, z); });
}

Outline Inset(const Outline& outline, float distance) {
  const float side = AreaOf(Level(outline, 0)).z > 0 ? 1 : -1;
  const auto inwards = [&](std::size_t edge) {
    const Vec2 way = outline[(edge + 1) % outline.size()] - outline[edge % outline.size()];
    return Vec2(Normalized({-way.y, way.x, 0})) * side;
  };
  Outline inset;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = inwards(i + outline.size() - 1), after = inwards(i);
    // Moves the corner so that both edges shift by the distance: at a right angle the divisor is
    // 1, and 0.1 becomes 0.1 along each normal. The floor of 0.4 keeps sharp corners from shooting
    // far away.
    inset.push_back(outline[i] + (before + after) * distance / std::max(0.4F, 1 + glm::dot(before, after)));
  }
  return inset;
}

Mesh SweepScaled(const Outline& outline, const Ring& path, const std::vector<float>& scales, Vec3 up, float crease) {
  if (path.size() < 2 || scales.empty()) Fail("a sweep needs two points and a size");
  const std::size_t last = path.size() - 1;
  Vec3 heading = Direction(path[0], path[1]);
  // A path that sets out along `up` leaves the frame undefined, so the axes are swapped round: (0,
  // 1, 0) becomes (0, 0, 1).
  Quat frame = LookRotation(heading, std::abs(glm::dot(heading, up)) > 0.999F ? Vec3(up.z, up.x, up.y) : up);
  std::vector<Ring> rings;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 in = Direction(path[i > 0 ? i - 1 : 0], path[i]), out = Direction(path[i], path[std::min(i + 1, last)]);
    // Turning the last frame from heading to heading, instead of building each afresh from `up`,
    // keeps the rings from spinning along the path.
    frame = FromToRotation(heading, Normalized(in + out)) * frame;
    heading = Normalized(in + out);
    // Sizes are spread over the points by count, not by distance: with 3 sizes on 5 points, the
    // second point lies halfway between the first two sizes.
    const float along = float(i * (scales.size() - 1)) / float(last);
    const float scale = Lerp(scales[int(along)], scales[int(std::ceil(along))], glm::fract(along));
    rings.push_back(RingOf(outline, [&](Vec2 point) { return path[i] + frame * Vec3(point * scale, 0); }));
  }
  return Skin(rings, {.creaseDegrees = crease});
}

Mesh Loft(const std::vector<Section>& sections, int sides, const Skinning& skinning, Vec3 secondAxis) {
  std::vector<Ring> rings;
  for (const Section& section : sections) {
    rings.push_back(RingOf(Oval(section.radii, sides, section.squareness),
                           [&](Vec2 point) { return section.centre + kRight * point.x + secondAxis * point.y; }));
  }
  return Skin(rings, skinning);
}

}  // namespace

Mesh Skin(const std::vector<Ring>& rings, const Skinning& skinning) {
  if (rings.size() < 2 || rings[0].size() < 2) Fail("a skin needs two rings of two points");
  Mesh skin = Wall(rings, skinning.closed);
  if (skinning.closed) {
    const Mesh start = Lid(rings.front()).TurnInsideOut(), end = Lid(rings.back());
    const Vec3 origin = rings[0][0];
    // Both lids count even when they are not wanted as caps, since the wall alone encloses
    // nothing. An open skin is never turned, so there the order of the points decides its face.
    const float volume = VolumeOf(skin, origin) + VolumeOf(start, origin) + VolumeOf(end, origin);
    if (skinning.capStart) skin += start;
    if (skinning.capEnd) skin += end;
    if (volume < 0) skin.TurnInsideOut();
  }
  return skin.Smooth(skinning.creaseDegrees);
}

Mesh Polygon(const Outline& outline) {
  const Ring ring = Level(outline, 0);
  Mesh face = Lid(ring);
  // Either winding ends up facing the same side.
  if (AreaOf(ring).z > 0) face.TurnInsideOut();
  const Bounds bounds = face.Measure();
  // The v axis runs downwards, like the rows of an Image.
  const Vec2 topLeft(bounds.min.x, bounds.max.y), span = Vec2(bounds.Extent()) * Vec2(1, -1);
  return face.MapUv([&](const Vertex& vertex) { return (Vec2(vertex.position) - topLeft) / span; }).Faceted();
}

Mesh Extrude(const Outline& outline, float depth, float bevel) {
  const float half = depth / 2;
  const Skinning crisp{.creaseDegrees = kExtrusionCrease};
  if (bevel <= 0) return Skin({Level(outline, -half), Level(outline, half)}, crisp);
  bevel = std::min(bevel, half);
  const Outline face = Inset(outline, bevel);
  // A depth of 1 with a bevel of 0.2 puts rings at -0.5, -0.3, 0.3 and 0.5, the outer two drawn in
  // by 0.2.
  return Skin({Level(face, -half), Level(outline, bevel - half), Level(outline, half - bevel), Level(face, half)},
              crisp);
}

Mesh ExtrudeSide(const Outline& outline, float width, float bevel) {
  return Extrude(outline, width, bevel).Transform(glm::mat3(kForward, kUp, -kRight));
}

Mesh ExtrudeUp(const Outline& outline, float height, float bevel) {
  // Extrude() centres the body on its depth, so it is raised by half to stand on y = 0.
  return Extrude(outline, height, bevel).Transform(glm::mat3(kRight, kForward, -kUp)).Move({0, height / 2, 0});
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
  if (profile.size() < 2) Fail("a lathe needs two points");
  std::vector<Ring> rings;
  for (const Vec2& step : profile) {
    rings.push_back(RingOf(Oval(Vec2(step.x), sides), [&](Vec2 point) { return Vec3(point.x, step.y, point.y); }));
  }
  // No caps and no turning here: an end closes only where the profile reaches x = 0, and the
  // profile's direction decides which side faces out.
  return Wall(rings, true).Smooth(creaseDegrees);
}

Mesh Tube(const Ring& path, const std::vector<float>& radii, int sides) {
  // The outline has a radius of 1, so the scales are the radii themselves.
  return SweepScaled(Oval({1, 1}, sides), path, radii, kUp, 75);
}

Mesh Sweep(const Outline& outline, const Ring& path, Vec3 up) { return SweepScaled(outline, path, {1}, up, 40); }

Mesh LoftY(const std::vector<Section>& sections, int sides, const Skinning& skinning) {
  return Loft(sections, sides, skinning, kForward);
}

Mesh LoftZ(const std::vector<Section>& sections, int sides, const Skinning& skinning) {
  return Loft(sections, sides, skinning, kUp);
}

}  // namespace forge
