/*
 * Models a treasure chest, a key, a coin and a diamond, and piles small things into mounds. The
 * single shapes are laid out in centimetres and scaled by kCentimetre once finished, while Heap
 * and the placing of a chest's contents work in the scaled units. Chest builds a mound with Heap,
 * lays diamonds on it and hands it to ChestOf, which sets it inside the body under a hinged lid.
 * Body and lid both measure from kRim, the height where they meet.
 */
#include "objects/Treasure.h"

// Drawn in centimetres.
namespace forge {
namespace {

constexpr float kCentimetre = 0.01F;
constexpr float kRim = 42;
constexpr Color kDeepGold = Hex(0xe8961c), kFittings = Hex(0xf0b43c);

// Share runs from the back of the lid to the front: 0 gives (-29, 42), 0.5 gives (0, 67) and 1
// gives (29, 42). ChestLid takes the first number as z and the second as y.
Vec2 OnArch(float share, float out = 0) {
  return {-std::cos(share * kPi) * (29 + out), kRim + std::sin(share * kPi) * (25 + out)};
}

Mesh Arch(float width, float out) {
  Outline arch;
  for (int i = 0; i <= 6; ++i) arch.push_back(OnArch(float(i) / 6, out));
  return ExtrudeSide(arch, width, 0.8F);
}

Mesh ChestBody(Color wood) {
  Mesh body = BoxBetween({-41, 2, -26}, {41, 34, 26}).Paint(Shade(wood, 0.4F));
  for (int i = 0; i < 3; ++i) {
    const Mesh planks = Box({86, 12, 4}, 1).Move({0, 0, 27}) + Box({4, 12, 54}, 1).Move({41, 0, 0});
    // The rows centre on 10, 22.5 and 35 and are 12 high, so a gap of 0.5 shows the darker core
    // between them.
    body += Around(planks, 2).Move({0, 10 + 12.5 * i, 0}).Paint(Shade(wood, 0.8F + 0.1F * float(i)));
  }
  Mesh fittings =
      Box({9, kRim, 9}, 1.5).Move({40.5, kRim / 2, 26}) + Box({9, kRim, 9}, 1.5).Move({-40.5, kRim / 2, 26});
  fittings += Row(Box({80, 5, 6}, 1).Move({0, 4, 27}) + Box({6, 5, 50}, 1).Move({41.5, 4, 0}), 2, {0, 35.4, 0});
  fittings += Torus(7, 1.3F, 8, 4).Turn({0, 0, 90}).Move({44.5, 22, 0});
  body += Around(fittings, 2).Paint(kFittings);
  body += Extrude({{-9, 41}, {9, 41}, {9, 26}, {0, 19}, {-9, 26}}, 6, 1.5).Move({0, 0, 30}).Paint(kGold);
  const Mesh keyhole = Polygon(Oval({3, 3}, 8)) + Polygon({{-1, -2}, {1, -2}, {2.4, -8}, {-2.4, -8}});
  return body + Mesh(keyhole).Turn({0, 180, 0}).Move({0, 33, 33.2}).Paint(kSoot);
}

Mesh ChestLid(Color wood) {
  Mesh lid = Arch(84, -1.5).Paint(Shade(wood, 0.6F));
  for (int i = 0; i < 6; ++i) {
    const Vec2 from = OnArch(float(i) / 6, -1.5), to = OnArch(float(i + 1) / 6, -1.5);
    // These planks span the same seven points as the dark arch under them, so a change to the
    // number of segments in Arch has to be made here too.
    lid += Beam({0, from.y, from.x}, {0, to.y, to.x}, {84, 3}, 1).Paint(Shade(wood, i % 2 == 0 ? 1 : 1.12F));
  }
  lid += (Arch(8, 2).Move({41, 0.2, 0}) + Arch(6, 1.6F).Move({18, 0.1, 0})).Paint(kFittings).Mirror();
  lid += Row(Box({76, 1, 9.4}).Move({0, kRim - 0.3F, -20.4}).Paint(Shade(wood, 0.95F)), 5, {0, 0, 10.2});
  lid += Row(Box({80, 2, 4}).Move({0, kRim, -27}), 2, {0, 0, 54}).Paint(kFittings);
  lid += StarSign().Scale(26).Turn({-90, 0, 0}).Move({0, kRim - 1, 0}).Paint(kGold);
  return lid + Box({11, 12, 5}, 1.5).Move({0, 46, 30}).Paint(kGold);
}

}  // namespace

Mesh CoinShape() {
  const Mesh face = Lathe({{10, 0}, {10, 1}, {9.3, 1.6}, {8, 1.6}}, 14, 30).Paint(kGold) +
                    Lathe({{8, 1.6}, {7.4, 0.8}, {0, 0.8}}, 14, 30).Paint(kDeepGold);
  const Mesh letter = Extrude({{-5, 4.2}, {-1.8, 4.2}, {0, -1.5}, {1.8, 4.2}, {5, 4.2}, {1.6, -5}, {-1.6, -5}}, 3.2F)
                          .Paint(Hex(0xffe070));
  return (Around(Mesh(face).Turn({90, 0, 0}), 2) + letter).Scale(kCentimetre);
}

Mesh DiamondShape() {
  Mesh diamond = Lathe({{0, -9}, {10, 2.5}, {6, 7}, {0, 7}}, 8, 0);
  diamond.PaintFaces([](const Vertex& facet) {
    // The noise depends on the facet's normal alone, so facets differ but each build gives the
    // same stone. White starts to mix in above a light of 0.55, about where the first blend
    // reaches kSpark.
    const float light = Noise(facet.normal * 3.1F + 5.0F) + facet.normal.y * 0.3F;
    return Glowing(Lerp(Lerp(Hex(0x1668d8), kSpark, light * 1.8F), kWhite, light * 2 - 1.1F), 0.45F);
  });
  return diamond.Scale(kCentimetre);
}

Mesh Heap(const Mesh& thing, Color filling, Vec3 size, int count) {
  constexpr float kGoldenAngle = 2.39996F;
  Mesh heap = Lathe({{0.85, 0}, {0.65, 0.48}, {0.35, 0.84}, {0, 0.95}}, 10).Scale(size).Paint(filling);
  for (int i = 0; i < count; ++i) {
    // The square root spreads the things evenly over the area, and the golden angle keeps them
    // from lining up. With 60 things, number 15 lies at half the radius and three quarters of the
    // height.
    const float out = std::sqrt(float(i) / float(count)), angle = float(i) * kGoldenAngle;
    const Vec3 place = Vec3(std::sin(angle) * out, 1 - out * out, std::cos(angle) * out) * size;
    const Vec3 tumble = Vec3(Noise({i, 0, 0}), Noise({i, 5, 0}), Noise({i, 9, 0})) * 56.0F - 28.0F;
    heap += Mesh(thing)
                .Turn(tumble + Vec3(out * 28, glm::degrees(angle), 0))
                .Move(place + kUp * 0.015F)
                .Gradient(0.72F, 1.05F);
  }
  BakeOcclusion(heap,
                {.reach = 0.05F, .strength = 0.55F, .rays = 8, .shadow = Shade(filling, 0.6F), .frontsOnly = true});
  return heap;
}

Node ChestOf(const Mesh& contents, Color wood) {
  Node chest = Piece("Chest", ChestBody(wood).Scale(kCentimetre));
  chest.parts.push_back({Mesh(contents).Move({0, 0.36, 0}), kPolished});
  // The pivot is the rear foot of the arch, so turning the Lid node swings it about its hinge.
  chest.Add(Pivoted(Piece("Lid", ChestLid(wood).Scale(kCentimetre)), Vec3(0, kRim, -29) * kCentimetre));
  return chest;
}

Node Chest() {
  Mesh hoard = Heap(Lathe({{0.052, 0}, {0.052, 0.014}, {0, 0.014}}, 7).Paint(kGold), kDeepGold, {0.35, 0.12, 0.2}, 60);
  hoard += DiamondShape().Scale(0.6F).Turn({20, 0, 25}).Move({0.17, 0.16, 0.04}).Mirror();
  return ChestOf(hoard.Glow(0.2F), Hex(0x9a5428));
}

Node Key() {
  Mesh key = Torus(9, 2.8F, 12, 6).Turn({90, 0, 0}).Move({0, 13, 0});
  key += Lathe({{0, -25}, {2.4, -24}, {2.4, -3}, {4.4, -2}, {4.4, 0}, {2.4, 1}, {3.4, 4}}, 8);
  key += Extrude({{1, -23}, {11, -23}, {11, -19}, {7, -19}, {7, -16}, {11, -16}, {11, -12}, {1, -12}}, 3.4F, 0.7F);
  return Piece("Key", key.Glow(0.3F).Scale(kCentimetre), BareMetal(kGold));
}

Node Coin() { return {"Coin", {{CoinShape().Glow(0.3F), kPolished}}}; }

}  // namespace forge
