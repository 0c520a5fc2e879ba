/*
 * Grows plants, rocks and snow, and strews them over an area. Most single props first pass their
 * site through Grown, so that copies of one shape differ in turn and size. Trees put a coarse
 * crown through Far and a finer one through Near. Scatter and Each take a plain function that
 * needs nothing but a Site, and Verge and Forest use such props to fill a rectangle or a line.
 */
#include "scenery/props/Nature.h"

#include "scenery/props/Clutter.h"

namespace forge {
namespace {

// The scale carries on to all that is built on the returned site, and multiplies with any scale
// the caller has set.
Site Grown(Site s) { return s.Turned(s.Roll(0, 360)).Scaled(s.Roll(0.85F, 1.2F)); }

void Trunk(Site s, float height) {
  s.Lathe({{0.36F, 0}, {0.22F, 0.6F}, {0.14F, height}}, kBark, 5);
  s.Collider(kZero, {0.4F, height, 0.4F});
}

}  // namespace

void Tree(Site site) {
  const Site s = Grown(site);
  // Picked once, so that the crowns and boughs of a tree share a colour and differ only in shade.
  // kLeaf and kAmber fill two of the six places each.
  const Paint leaves = s.Pick({kLeaf, kLime, kAmber, kMaple, kLeaf, kAmber});
  Trunk(s, 4);
  s.Far().Blob({0, 5, 0}, {2.7F, 2.3F, 2.7F}, leaves, 6);
  s.Near().Blob({0, 5.7F, 0}, {2.1F, 1.8F, 2.1F}, leaves.Shaded(1.08F));
  for (const float yaw : {0.0F, 125.0F, 235.0F}) {
    const Site bough = s.Near().Turned(yaw);
    const Vec3 tip(1.5F, s.Roll(3.9F, 4.9F), 0);
    bough.Rod({0, 2.3F, 0}, tip, 0.09F, kBark);
    bough.Blob(tip, {1.5F, 1.15F, 1.5F}, leaves.Shaded(s.Roll(0.88F, 1.02F)), 6);
  }
}

void DeadTree(Site site) {
  const Site s = Grown(site);
  Trunk(s, 3.5F);
  for (float yaw = 0; yaw < 360; yaw += 90) {
    // The roll of up to 40 degrees is less than the quarter turn between boughs, so neighbours
    // stay at least 50 apart.
    const Site bough = s.Turned(yaw + s.Roll(0, 40));
    const Vec3 elbow(s.Roll(0.6F, 1.3F), s.Roll(3.6F, 5), 0);
    // Starts 1.7 m below the elbow, so between 1.9 and 3.3 m up, which is on the trunk of 3.5 m.
    bough.Rod({0, elbow.y - 1.7F, 0}, elbow, 0.15F, kBark);
    for (const float z : {-0.7F, 0.6F})
      bough.Rod(elbow, elbow + Vec3(s.Roll(0, 1.2F), s.Roll(0.8F, 1.5F), z), 0.07F, kBark);
  }
}

void Pine(Site site) {
  // A second scale on top of Grown's: a pine is 0.77 to 1.5 times its nominal size, before any
  // scale from Forest.
  const Site s = Grown(site).Scaled(site.Roll(0.9F, 1.25F));
  const Paint needles = kNeedles.Shaded(s.Roll(0.85F, 1.15F));
  Trunk(s.Near(), 2);
  s.Far().Add(Lathe({{2.3F, 0.6F}, {0.9F, 4.4F}, {1.5F, 4.2F}, {0, 8.6F}}, 5).Faceted(), needles, 0.75F);
  for (float tier = 0; tier < 4; ++tier) {
    // The whorls shrink from 2.4 to 0.96 m while they climb from 1.4 to 6.05 m. The top one ends
    // at 8.65, close to the 8.6 of the coarse tree, so both have the same height.
    const float radius = 2.4F - tier * 0.48F;
    const Site whorl = s.Near().At({0, 1.4F + tier * 1.55F, 0}, tier * 25);
    whorl.Add(Lathe({{0, 0.3F}, {radius, 0}, {0, 2.6F}}, 7).Faceted(), needles, 0.75F);
    if (s.Snowy()) whorl.Tilted(s.Roll(-4, 4), 3).Add(Lathe({{radius * 0.78F, 0.75F}, {0, 2.7F}}, 7, 180), kSnow);
  }
}

void Cypress(Site site) {
  const Site s = Grown(site);
  s.Add(Lathe({{0.2F, 0}, {0.85F, 1.2F}, {0.7F, 3.6F}, {0, 6.2F}}, 6).Roughen(0.15F, 0.8F).Faceted(), kGreen, 0.7F);
  s.Collider(kZero, {1, 4, 1});
}

void Bush(Site s) { Grown(s).Near().Blob({0, 0.4F, 0}, {0.85F, 0.7F, 0.75F}, s.Pick({kLeaf, kGreen, kLime}), 6); }

void Tuft(Site site) {
  const Site s = Grown(site).Near();
  Mesh blades;
  for (const float lean : {-0.2F, -0.06F, 0.08F, 0.22F}) {
    blades.AddFace(
        {{lean / 2 - 0.05F, 0, lean / 3}, {lean * 1.3F, s.Roll(0.18F, 0.38F), 0}, {lean / 2 + 0.05F, 0, -lean / 3}});
  }
  blades.TwoSided();
  // Normals that point up light the blades like level ground, whichever way they lean. This
  // follows TwoSided() so that the vertices of both sides get them.
  for (Vertex& vertex : blades.vertices) vertex.normal = kUp;
  s.Add(blades, s.Snowy() ? kKhaki : s.Pick({kLime, kKhaki, kLeaf}), 0.8F);
}

void Rock(Site site) {
  const Site s = Grown(site);
  s.Blob({0, 0.3F, 0}, {1.2F, 0.85F, 0.9F}, kGrey, 6);
  s.Collider(kZero, {1.5F, 0.9F, 1.1F});
}

void Drift(Site s) {
  Grown(s).Near().Add(
      Lathe({{1.1F, -0.03F}, {0.7F, 0.2F}, {0, 0.34F}}, 7).Scale({1.4F, 1, 0.8F}).Roughen(0.08F, 0.6F).Smooth(), kSnow);
  s.Smudge(3, kSnow);
}

void Hill(Site s, Vec3 radii, Paint paint) {
  // Shaped at a size of 1 and turned before it is scaled, so the roll changes where the facets
  // fall but not the way the hill stretches. The rim is at -0.1 and so goes underground by a tenth
  // of the height.
  Mesh hill = Lathe({{1, -0.1F}, {0.68F, 0.28F}, {0.42F, 0.52F}, {0.2F, 0.8F}, {0, 1}}, 9).Turn({0, s.Roll(0, 360), 0});
  s.Add(hill.Scale(radii).Roughen(radii.y * 0.17F, radii.x * 0.22F).Faceted(), paint, 0.8F);
}

void Hedge(Stretch line, float height) {
  line.site.Taper(kZero, {line.length, height, 1.1F}, {line.length - 0.25F, 0.8F}, kHedge);
  line.site.Collider(kZero, {line.length, height, 0.9F});
}

void Verge(Site s, float x0, float z0, float x1, float z1) {
  // A tuft for each 9 square metres and leaves for each 70: 30 by 12 m gives 40 and 5. Fractions
  // are dropped, so a patch under 9 gets nothing.
  const float area = (x1 - x0) * (z1 - z0);
  Scatter(s, Tuft, int(area / 9), x0, z0, x1, z1);
  Scatter(s, Leaves, int(area / 70), x0, z0, x1, z1);
}

void Forest(Site s, float x0, float z0, float x1, float z1) {
  s.Along(x0, z0, x1, z1).Posts(4.6F, [](Site spot) {
    Pine(spot.At(0, spot.Roll(-1.8F, 1.8F)).Scaled(spot.Roll(0.9F, 1.35F)));
  });
}

void Each(Site s, Prop prop, std::initializer_list<Vec2> spots) {
  for (const Vec2& spot : spots) prop(s.At(spot.x, spot.y));
}

void Scatter(Site s, Prop prop, int count, float x0, float z0, float x1, float z1) {
  // The braces fix the order of the rolls, x before z. In a call with parentheses C++ leaves that
  // order open, and the same seed could give another layout. A count of zero or less places
  // nothing.
  for (int i = 0; i < count; ++i) prop(s.At(Vec3{s.Roll(x0, x1), 0, s.Roll(z0, z1)}));
}

}  // namespace forge
