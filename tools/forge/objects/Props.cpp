/*
 * Models the props held in the hand, along with a shell and a bullet, from simple solids: turned
 * profiles, boxes, swept strips and flat signs bent round a curve. Parts are painted before they
 * are joined, since Paint colours a whole mesh, and repeated parts are modelled once and copied by
 * Around or Row. Scaling to the scene's unit comes last. HandProps gathers the six props, whose
 * names are the prop_ ids that Prop in Packs.cpp looks for.
 */
#include "objects/Objects.h"

// Drawn in millimetres.
namespace forge {
namespace {

// The mesh is scaled here and not earlier, so a builder works in millimetres throughout; positions
// given after this call, as for Pivoted, are in metres.
Node Small(std::string name, Mesh mesh) { return Piece(std::move(name), mesh.Scale(kMillimetre)); }

Mesh BothSides(const Mesh& mesh) { return Around(mesh, 2); }

Node Grenade() {
  const std::vector<Vec2> shell{{17, -50}, {31, -33}, {36, -12}, {35, 9}, {27, 28}};
  Mesh grenade =
      Lathe({{0, -53}, {14, -51}, {27, -33}, {32, -12}, {31, 9}, {23, 28}, {12, 38}}, 8).Paint(Hex(0x2c361e));
  for (std::size_t i = 0; i + 1 < shell.size(); ++i) {
    const Vec2 low = shell[i], high = shell[i + 1];
    // One face of a plate, moved outwards by out and drawn in by gap along its four edges. Eight
    // plates go round, so 0.41, close to tan 22.5 degrees, makes neighbours just meet without a
    // gap: at distance 36 with a gap of 3 the half width is 36 * 0.41 - 3 = 11.76.
    const auto ring = [&](float out, float gap) {
      const auto corner = [&](Vec2 at, float side, float up) {
        return Vec3(side * (at.x * 0.41F - gap), at.y + up * gap, at.x + out);
      };
      return std::vector{corner(low, -1, 1), corner(low, 1, 1), corner(high, 1, -1), corner(high, -1, -1)};
    };
    // The plate starts 7 inside the shell line, hidden in the body, so its inner end needs no cap;
    // the wider gap at the outer face bevels its sides.
    grenade += Around(Skin({ring(-7, 0.3F), ring(1, 3)}, {.capStart = false, .creaseDegrees = 0}).Paint(kOlive), 8);
  }
  grenade += Lathe({{26, 27}, {22, 34}, {12, 39}}).Paint(kSignalYellow);
  grenade +=
      Cylinder(11, 14, 8).Move({0, 37, 0}).Paint(kGunmetal) + Box({20, 17, 30}, 3).Move({0, 57, 0}).Paint(kGunmetal);
  grenade +=
      Sweep(Rectangle({15, 3}), {{0, 66, 16}, {0, 67, -14}, {0, 42, -33}, {0, 8, -43}, {0, -30, -41}}).Paint(kSteel);
  grenade += Torus(15, 2, 12, 4).Turn({0, 0, 75}).Move({15, 46, 12}).Paint(kSteel);
  return Small("prop_3001", grenade);
}

Node ElectricCharge() {
  Mesh charge = Lathe({{0, -24}, {44, -24}, {62, -14}, {62, 4}, {56, 10}}, 12, 30).Paint(kGunmetal);
  charge += Lathe({{56, 10}, {46, 20}, {34, 20}, {32, 14}}, 12, 30).Paint(kSteel);
  charge += Lathe({{33, 14}, {22, 24}, {0, 28}}, 12).Paint(Glowing(Hex(0x1584e0)));
  charge += Cylinder(8, 50, 8).Move({0, 20, 0}).Paint(Glowing(kSpark));
  charge += Row(Torus(16, 4, 10, 4).Move({0, 36, 0}).Paint(kCopper), 3, {0, 11, 0});
  charge += Ellipsoid(Vec3(15), 8, 6).Move({0, 78, 0}).Paint(Glowing(Hex(0xc8f6ff)));
  Mesh claw = ExtrudeSide({{50, -26}, {76, -36}, {74, 6}, {60, 42}, {42, 56}, {52, 32}, {52, 6}}, 16, 3).Paint(kIron);
  claw += Ellipsoid(Vec3(6), 6, 4).Move({0, 56, 42}).Paint(Glowing(kSpark));
  claw += Wrapped(Quad({14, 9}).Move({-26, -5, 0}) + Quad({14, 9}).Move({26, -5, 0}), 63).Paint(Glowing(kSpark));
  claw += Wrapped(LightningSign().Scale(18).Move({0, -5, 0}), 63).Paint(kSignalYellow);
  return Small("prop_3002", charge + Around(claw, 3));
}

Mesh LauncherTube() {
  Mesh tube = Turned({{-500, 55}, {-488, 55}, {-400, 30}, {470, 30}, {476, 38}, {510, 38}}, 12).Paint(kGunmetal);
  tube += Turned({{-350, 34}, {-335, 47}, {-40, 47}, {-20, 34}}, 12).Paint(kTimber);
  for (const float z : {-320.0F, -190.0F, -70.0F}) tube += Turned({{z, 50}, {z + 16, 50}}, 12).Paint(kIron);
  tube += Turned({{290, 33}, {320, 33}}, 12).Paint(kSignalOrange);
  tube += Polygon(Oval({48, 48}, 12)).Move({0, 0, -501}).Paint(kIron) +
          Polygon(Oval({26, 26}, 12)).Move({0, 0, -502}).Paint(kSoot);
  return tube.Move({0, 130, 0});
}

Node RocketLauncher() {
  const Mesh grip = ExtrudeSide({{-16, 66}, {28, 66}, {12, -56}, {-30, -56}}, 35, 7).Paint(kTimber);
  Mesh launcher = LauncherTube() + Row(grip, 2, {0, 0, 240});
  launcher += Row(BoxBetween({-18, 58, -24}, {18, 108, 76}, 5).Paint(kIron), 2, {0, 0, 226});
  launcher += Sweep(Rectangle({14, 6}), {{0, 18, 20}, {0, 16, 60}, {0, 60, 72}}).Paint(kIron);
  launcher += BoxBetween({-66, 135, 90}, {-20, 190, 160}, 6).Paint(kIron);
  launcher += Turned({{30, 22}, {55, 16}, {170, 16}, {190, 20}}, 8).Move({-48, 196, 0}).Paint(kGunmetal);
  // A glowing core that is 1 longer than the sight at both ends, so it shows as a lens front and
  // back.
  launcher += Turned({{29, 14}, {191, 14}}, 8).Move({-48, 196, 0}).Paint(Glowing(kSpark, 0.5F));
  launcher += ExtrudeSide({{430, 155}, {465, 155}, {458, 215}, {446, 215}}, 10).Paint(kIron);

  Mesh rocket = Turned({{300, 18}, {530, 20}, {545, 27}, {625, 56}, {680, 56}, {810, 15}}, 12).Paint(kOlive);
  rocket += Turned({{640, 57.5}, {664, 57.5}}, 12).Paint(kSignalYellow) +
            Turned({{805, 16}, {840, 13}, {852, 5}}).Paint(kSignalRed);
  rocket += Around(ExtrudeSide({{300, 10}, {300, 27}, {370, 27}, {410, 10}}, 3).Paint(kSteel), 4, kForward);
  Node prop{"prop_3003"};
  prop.Add(Small("Launcher", launcher));
  // The projectile is a node of its own with a pivot on the tube's axis, 130 millimetres up, so it
  // can move apart from the launcher.
  prop.Add(Pivoted(Small("Projectile", rocket.Move({0, 130, 0})), {0, 0.13, 0.6}));
  return prop;
}

Mesh InfinitySign() {
  std::vector<Vec3> path;
  // The width takes one turn while the height takes two, which draws the figure eight; i = 0 and i
  // = 20 both land on the middle and close the loop.
  for (int i = 0; i <= 20; ++i)
    path.emplace_back(std::sin(float(i) * kPi / 10) * 56, std::sin(float(i) * kPi / 5) * 22, 0);
  return Tube(path, 7, 4).Scale({1, 1, 0.3});
}

Node AmmunitionBox() {
  Mesh box = BoxBetween({-150, -115, -65}, {150, 60, 65}, 9).Paint(kOlive).Gradient(0.75F);
  box += BoxBetween({-155, 36, -70}, {155, 62, 70}, 5).Paint(kDarkOlive) +
         BoxBetween({-154, -118, -69}, {154, -98, 69}, 5).Paint(kDarkOlive);
  box += BothSides(Box({200, 96, 4}).Move({0, -30, -65}).Paint(kDarkOlive) +
                   InfinitySign().Move({0, -30, -68}).Paint(kSignalYellow));
  box += (Box({10, 70, 50}, 3).Move({156, 12, 0}) + Torus(24, 4, 8, 4).Turn({0, 0, 90}).Move({156, -46, 0}))
             .Paint(kSteel)
             .Mirror();
  box += Grid({286, 116}, 1, 1).Move({0, 63, 0}).Paint(kSoot);
  box += Row(Row(Cartridge().Scale(150).Move({-120, -6, -30}), 9, {30, 0, 0}), 2, {0, 0, 60});
  return Small("prop_3005", box);
}

Node Painkiller() {
  Mesh bottle =
      Lathe({{0, -66}, {33, -66}, {38, -60}, {38, 34}, {31, 44}}, 16).Paint(kSignalOrange).Gradient(0.8F, 1.1F);
  bottle += Lathe({{30, 42}, {41, 42}, {41, 66}, {37, 70}, {0, 70}}, 16, 30).Paint(kChalk);
  bottle += Around(Box({4, 18, 3}).Move({0, 54, 41}).Paint(Shade(kChalk, 0.8F)), 16);
  bottle += Lathe({{39, -44}, {39, 22}}, 16).Paint(kChalk);
  bottle += Around(Wrapped(CrossSign().Scale(44).Move({0, -11, 0}), 40.2F).Paint(Hex(0x27a23a)), 3);
  return Small("prop_3006", bottle);
}

Node Bat() {
  Mesh bat = Lathe({{0, -162},
                    {24, -158},
                    {27, -146},
                    {16, -134},
                    {17, 100},
                    {22, 240},
                    {36, 420},
                    {41, 560},
                    {40, 670},
                    {29, 696},
                    {0, 702}},
                   12);
  // Painted before the other parts join, or they would turn to wood too. The noise changes far
  // more slowly along y, which stretches it into grain.
  bat.Paint([](const Vertex& v) { return Lerp(Hex(0xe6b676), kTimber, Noise(v.position * Vec3(0.08, 0.003, 0.08))); });
  bat += Row(Lathe({{17, -132}, {20, -126}, {20, -104}, {17, -100}}, 8).Paint(kIron), 7, {0, 32, 0});
  // At height 376 the wood's radius is 22 + 14 * 136 / 180 = 32.6, so the band's 33.4 stands just
  // clear of it; change the profile and the bands must follow.
  bat +=
      Lathe({{33.4, 376}, {36.9, 420}}, 12).Paint(kSignalRed) + Lathe({{37.3, 432}, {37.9, 446}}, 12).Paint(kSignalRed);
  const Mesh nail = (Cylinder(3, 72, 4) + Cylinder(7, 3, 6).Move({0, 70, 0})).Turn({78, 0, 0}).Paint(kSteel);
  // Steps of 137 degrees put the nine nails at nine different angles as they climb from 490 to
  // 650.
  for (int i = 0; i < 9; ++i) bat += Mesh(nail).Turn({0, 137 * i, 0}).Move({0, 490 + 20 * i, 0});
  return Small("prop_3007", bat);
}

}  // namespace

std::vector<Node> HandProps() {
  return {Grenade(), ElectricCharge(), RocketLauncher(), AmmunitionBox(), Painkiller(), Bat()};
}

Node Shell() {
  const Mesh shell = Turned({{-50, 15}, {-45, 15}, {-43, 12}, {-39, 15}, {26, 14}, {35, 9}, {50, 9}}, 6);
  return Piece("Shell", Mesh(shell).Scale(kMillimetre), BareMetal(kBrass));
}

Node Bullet() {
  Mesh bullet = Lathe(
      {{0, -60}, {11, -60}, {15, -44}, {15, -30}, {13.5, -28}, {15, -26}, {15, 0}, {13, 20}, {9, 38}, {5, 51}, {0, 60}},
      24, 30);
  // The grooves span -24 to -1, within the straight part from -26 to 0 where the radius is 15; on
  // the taper they would float off the surface.
  bullet += Around(Wrapped(Polygon({{-3, -24}, {-1.5, -24}, {3, -1}, {1.5, -1}}), 15.2F).Paint(kSoot), 6);
  return Piece("Bullet", bullet.Scale(kMillimetre), BareMetal(Hex(0xe89450)));
}

}  // namespace forge
