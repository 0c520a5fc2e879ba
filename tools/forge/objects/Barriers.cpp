/*
 * Builds three barriers, the defend point and the round stage. A barrier is drawn as two meshes,
 * which Barrier scales and makes into an Upper and a Lower child, so a shape that spans both has
 * to be divided where it is drawn. Meshes are composed in centimetres and scaled to metres as they
 * become pieces, whereas the markers of the defend point are given in metres directly.
 */
#include "objects/Objects.h"

// Drawn in centimetres.
namespace forge {
namespace {

Node Barrier(std::string name, Mesh lower, Mesh upper) {
  Node barrier{std::move(name)};
  barrier.Add(Piece("Upper", upper.Scale(0.01F), kMatt));
  barrier.Add(Piece("Lower", lower.Scale(0.01F), kMatt));
  return barrier;
}

Color Weathered(Color color, Vec3 place) { return Shade(color, 0.75F + 0.45F * Noise(place * 0.37F)); }

Mesh Plank(Vec3 from, Vec3 to, float width = 19) {
  // The nails are 7 deep in a board 5 thick, so they stand out by 1 on both sides.
  const Mesh nails = Box({3, 3, 7}).Move(Lerp(from, to, 0.07F)) + Box({3, 3, 7}).Move(Lerp(from, to, 0.93F));
  return Beam(from, to, {5, width}, 1).Paint(Weathered(kTimber, from)) + Mesh(nails).Paint(kIron);
}

// The stripes lie 0.4 in front of the face at z -2, and Around repeats them on the back. The board
// must be at least 48 wide: Stripes divides by its count less one, so size.x / 24 has to reach 2.
Mesh StripedBoard(Vec2 size, Color first, Color second) {
  return Box({size + 2.0F, 4}).Paint(kIron) +
         Around(Stripes(size, int(size.x / 24), first, second).Move({0, 0, -2.4}), 2);
}

Mesh Sandbags(int firstRow, int rows) {
  const Mesh bag = LoftZ(
      {{{0, 0, -31}, {17, 3}, 3}, {{0, 0, -22}, {23, 12}, 3}, {{0, 0, 22}, {23, 12}, 3}, {{0, 0, 31}, {17, 3}, 3}}, 8,
      {.creaseDegrees = 80});
  Mesh wall;
  for (int row = firstRow; row < firstRow + rows; ++row) {
    // Rows count from the ground even when the wall starts higher, so rows 3 and 4 of the upper
    // part carry on the bond of rows 0 to 2. Row 0 has 5 bags at x -120 to 120; row 1 has 4 at -90
    // to 90, over the joints.
    const int count = 5 - row % 2;
    for (int i = 0; i < count; ++i) {
      // Bags are 24 high but rows rise by 21, so they sink into each other.
      const Vec3 place((float(i) - float(count - 1) / 2) * 60, 11 + 21 * row, 0);
      const float askew = Noise(place + 0.5F) * 20 - 10;
      wall += Mesh(bag).Turn({0, 90 + askew, 0}).Paint(Weathered(Hex(0xc8b07c), place)).Gradient(0.7F).Move(place);
    }
  }
  return wall;
}

Mesh BarbedWire(float y, float radius) {
  std::vector<Vec3> coil;
  // Eight points make one turn, 32 long, so the 73 points give nine turns from x -144 to 144.
  for (int i = 0; i <= 72; ++i)
    coil.emplace_back(i * 4 - 144, y + std::sin(float(i) * kPi / 4) * radius, std::cos(float(i) * kPi / 4) * radius);
  return Tube(coil, 1.1F, 3).Paint(kSteel);
}

Node Planks() {
  Mesh trestle = Beam({118, 0, -34}, {118, 68, 0}, {10, 10}, 1) + Beam({118, 0, 34}, {118, 68, 0}, {10, 10}, 1);
  Mesh lower = (trestle + Box({12, 68, 9}, 1).Move({118, 34, 0})).Paint(kDarkTimber).Mirror();
  // The posts are 9 deep and the boards 5 thick, so boards at z 7 or -7 touch the posts at 4.5,
  // and those at 12 or -12 lie on top of the first.
  lower +=
      Plank({-150, 18, -7}, {148, 14, -7}) + Plank({-146, 52, -7}, {150, 56, -7}) + Plank({-140, 36, 7}, {144, 33, 7});
  lower += Plank({-80, 6, -12}, {10, 62, -12}, 15) + Plank({30, 62, 12}, {100, 6, 12}, 15);
  Mesh upper = Box({12, 64, 9}, 1).Move({118, 100, 0}).Paint(kDarkTimber).Mirror();
  upper += Plank({-148, 84, 7}, {146, 78, 7}) + Plank({-60, 126, -12}, {-10, 66, -12}, 15) +
           Plank({60, 128, 12}, {30, 66, 12}, 15);
  upper += StripedBoard({296, 24}, kSignalRed, kChalk).Turn({0, 0, 1.5}).Move({0, 112, -7});
  return Barrier("Barrier01", lower, upper);
}

Node SandbagWall() {
  Mesh upper = Sandbags(3, 2) + BarbedWire(116, 15);
  upper += Beam({138, 60, 0}, {146, 134, 0}, {7, 7}).Paint(kDarkTimber).Mirror();
  return Barrier("Barrier02", Sandbags(0, 3), upper);
}

Node Roadblock() {
  Mesh block = ExtrudeSide({{-33, 0}, {33, 0}, {33, 12}, {15, 32}, {12, 68}, {-12, 68}, {-15, 32}, {-33, 12}}, 146, 3);
  block.Paint(Hex(0xb8b6ae)).Gradient(0.7F);
  // The block's side leans in by 3 over a height of 36, which is 4.8 degrees; with the same tilt
  // the stripes stay about 0.6 in front of it.
  block += Around(Stripes({130, 20}, 8, kSignalYellow, kSoot).Turn({4.8, 0, 0}).Move({0, 51, -14}), 2);
  Mesh upper = Row(Cylinder(3.5, 64, 6).Move({-138, 66, 0}).Paint(kGunmetal), 4, {92, 0, 0});
  for (int i = 0; i < 3; ++i) {
    const Color paint = std::array{Hex(0x4c7c94), Hex(0xa85432), Hex(0x8c9690)}[i];
    const Mesh sheet = Box({92, 50, 3}).Paint(paint) +
                       Row(Box({6, 50, 7}).Move({-37.5, 0, 0}).Paint(Shade(paint, 0.85F)), 6, {15, 0, 0});
    // 5 * i is taken modulo 8 before the subtraction, so the tilts are 4, -1 and 2 degrees.
    upper += Mesh(sheet).Gradient(0.75F).Turn({0, 0, 4 - 5 * i % 8}).Move({i * 93 - 93, 97, 0});
  }
  const Mesh sign = Polygon(Oval({24, 24}, 8)).Paint(kSignalRed) + Quad({32, 8}).Move({0, 0, -0.6}).Paint(kChalk);
  upper += Around(Mesh(sign).Move({0, 104, -5}), 2);
  upper += Ellipsoid(Vec3(7), 6, 4).Move({138, 133, 0}).Paint(Glowing(kSignalOrange)).Mirror();
  // The block spans x 2 to 148 before Mirror, which leaves a gap of 4 between the halves.
  return Barrier("Barrier03", block.Move({75, 0, 0}).Mirror(), upper);
}

}  // namespace

std::vector<Node> Barriers() { return {Planks(), SandbagWall(), Roadblock()}; }

Node DefendPoint() {
  Mesh beacon = Box({56, 22, 56}, 5).Move({0, 11, 0}).Paint(Hex(0xb8b6ae));
  for (int i = 0; i < 5; ++i)
    beacon += Cylinder(9, 30, 8).Move({0, 22 + 30 * i, 0}).Paint(i % 2 == 0 ? kSignalRed : kChalk);
  beacon += Cylinder(15, 8, 8).Move({0, 170, 0}).Paint(kIron) +
            Lathe({{13, 178}, {12, 198}, {0, 206}}, 8).Paint(Glowing(kSignalOrange));
  const Outline shield{{-26, 24}, {0, 32}, {26, 24}, {24, -12}, {0, -34}, {-24, -12}};
  beacon += (Extrude(shield, 22, 2).Paint(Hex(0x2a78d0)) + Around(StarSign().Scale(36).Move({0, 2, -11.5}).Glow(), 2))
                .Move({0, 128, 0});
  Mesh paint = Stripes({570, 50}, 20, Glowing(kSignalYellow, 0.6F), kSoot);
  paint += Row(Quad({570, 8}).Move({0, -34, 0}).Paint(Glowing(kSignalRed)), 2, {0, 68, 0});
  // Only the beacon is mirrored, as the paint is already centred. The paint ends at x 285, 2 short
  // of the beacon's foot.
  Node point = Piece("DefendPoint",
                     (beacon.Move({315, 0, 0}).Mirror() + paint.Turn({90, 0, 0}).Move({0, 4, 0})).Scale(0.01F), kMatt);
  point.Add({.name = "Start", .position = {-3, 0, 0}});
  point.Add({.name = "End", .position = {3, 0, 0}});
  return point;
}

Node Stage() {
  Mesh stage = Lathe({{0, -16}, {80, -16}, {80, -10}, {76, -8}, {76, -3}, {73, 0}, {68, 0}}, 40, 25).Paint(kIron);
  stage += Lathe({{68, 0}, {66, 0}}, 40).Paint(Glowing(kSignalOrange)) +
           Lathe({{66, 0}, {40, 0}, {0, 0}}, 40).Paint(kGunmetal);
  stage += Around(Wrapped(Quad({22, 2.4}).Move({0, -5.5, 0}), 76.4F).Paint(Glowing(kSignalOrange)), 12);
  // Raised by 3 mm so that the marks do not share a plane with the deck.
  stage += Around(Grid({1.4, 40}, 1, 1).Move({0, 0.3, 45}).Paint(kIron), 12) +
           Lathe({{25, 0.3}, {23.5, 0.3}}, 24).Paint(kIron);
  return Piece("Stage", stage.Scale(0.01F));
}

}  // namespace forge
