/*
 * Supplies the modelling helpers for the objects: turning, repeating, bending and striping meshes,
 * some emblems, and the step that makes a mesh a node. Around and Row work on copies and leave
 * their argument alone. Piece bakes occlusion into the mesh, so the shape should be final by then.
 */
#include "objects/Hardware.h"

namespace forge {

Node Piece(std::string name, Mesh mesh, const Material& material) {
  const float reach = Length(mesh.Measure().Extent()) * 0.08F;
  BakeOcclusion(mesh, {.reach = reach, .strength = 0.5F, .frontsOnly = true});
  return {std::move(name), {{std::move(mesh), material}}};
}

Node Pivoted(Node node, Vec3 pivot) {
  for (Part& part : node.parts) part.mesh.Move(-pivot);
  node.position = pivot;
  return node;
}

Mesh Turned(const std::vector<Vec2>& profile, int sides) {
  std::vector<Section> sections;
  for (const Vec2& step : profile) sections.push_back({kForward * step.x, Vec2(step.y)});
  // Neighbouring facets meet at 45 degrees with eight sides and at 60 with six, just under the
  // limit for each, so their edges do not count as creases.
  return LoftZ(sections, sides, {.creaseDegrees = sides > 6 ? 48.0F : 62.0F});
}

Mesh Around(const Mesh& mesh, int count, Vec3 axis) {
  Mesh all;
  for (int i = 0; i < count; ++i) all += Mesh(mesh).Rotate(AngleAxis(360.0F * float(i) / float(count), axis));
  return all;
}

Mesh Row(const Mesh& mesh, int count, Vec3 step) {
  Mesh all;
  for (int i = 0; i < count; ++i) all += Mesh(mesh).Move(step * float(i));
  return all;
}

Mesh Wrapped(Mesh flat, float radius) {
  // x becomes the length along the arc, so x 0 stays at -Z, and a negative z moves outwards. The
  // shape is subdivided first because Warp only moves points that exist.
  return flat.Subdivide(radius * 0.45F).Warp([=](Vec3 p) {
    return Vec3(std::sin(p.x / radius), 0, -std::cos(p.x / radius)) * (radius - p.z) + kUp * p.y;
  });
}

Mesh Stripes(Vec2 size, int count, Color first, Color second) {
  const float step = size.x / float(count - 1);
  const auto corner = [&](int stripe, float side) {
    // The lower edge, side -1, lags one step behind the upper, which makes the slant. count must
    // be at least 2.
    const float x = step * (float(stripe) - 0.5F + side / 2);
    return Vec3(std::clamp(x, 0.0F, size.x) - size.x / 2, side * size.y / 2, 0);
  };
  Mesh stripes;
  for (int i = 0; i < count; ++i) {
    std::vector<Vec3> corners{corner(i, -1), corner(i, 1), corner(i + 1, 1), corner(i + 1, -1)};
    // Clamping makes triangles of the end stripes: both lower corners of stripe 0 fall on the left
    // edge. unique misses that pair, as it wraps from last to first, hence the second test.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.front() == corners.back()) corners.pop_back();
    stripes.AddFace(corners, i % 2 == 0 ? first : second);
  }
  return stripes;
}

Mesh Cartridge(int sides) {
  return Lathe({{0, 0}, {0.09, 0}, {0.085, 0.58}, {0.055, 0.68}}, sides, 65).Paint(kBrass) +
         Lathe({{0.055, 0.68}, {0.045, 0.85}, {0, 1}}, sides, 65).Paint(kCopper);
}

Mesh FlameSign() {
  const Outline flame{{0, -50}, {-24, -44}, {-37, -22}, {-34, 2}, {-22, 22}, {-15, 6},
                      {-8, 32}, {8, 52},    {12, 26},   {32, 2},  {37, -22}, {24, -44}};
  return Polygon(flame).Scale(0.01F);
}

Mesh LightningSign() {
  return Polygon({{-4, 50}, {28, 50}, {8, 12}, {30, 12}, {-16, -52}, {-5, -6}, {-28, -6}}).Scale(0.01F);
}

Mesh CrossSign() { return Quad({0.34, 0.34}) + Around(Quad({0.34, 0.33}).Move({0, 0.335, 0}), 4, kForward); }

Mesh StarSign() {
  Outline star = Oval({0.55, 0.55}, 10);
  // Every second point is pulled in from 0.55 to 0.22, which leaves five tips.
  for (std::size_t i = 1; i < star.size(); i += 2) star[i] *= 0.4F;
  return Polygon(star);
}

}  // namespace forge
