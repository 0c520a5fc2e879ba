/*
 * Builds the mounted gun as a tree: a fixed Mount, a Head that swings, and Barrels inside the head
 * that can spin by themselves. The mesh functions draw the head's parts about the top of the post,
 * while Mount is drawn from the ground up. HeavyGun scales them to metres and shifts the head's
 * contents by kToPost, because the head's origin is kPivot and not the post.
 */
#include "objects/Objects.h"

// Drawn in millimetres; the head about the top of its post.
namespace forge {
namespace {

constexpr Vec3 kPost{0, 1.21, 0.8};
// The camera swings about the gunner's feet. Turning above them, not on the post, keeps the gun under the crosshair.
constexpr Vec3 kPivot{0, kPost.y, 0.1};
// Comes to (0, 0, 0.7). Whatever is placed about the post needs it added to be right in the head's
// space.
constexpr Vec3 kToPost = kPost - kPivot;

Mesh Mount() {
  Mesh leg = Beam({0, 620, 40}, {0, 30, 600}, {60, 70}, 10).Paint(kOlive);
  leg += Beam({0, 300, 0}, {0, 310, 340}, {30, 30}).Paint(kIron) + Cone(90, 60, 36, 8).Move({0, 0, 600}).Paint(kIron);
  Mesh mount =
      Around(leg, 3) + Lathe({{0, 260}, {44, 260}, {44, 540}, {90, 560}, {90, 680}, {52, 700}}).Paint(kDarkOlive);
  mount += Lathe({{40, 690}, {40, 980}, {100, 1000}, {100, 1040}, {0, 1050}}).Paint(kGunmetal);
  return mount;
}

Mesh Shield() {
  Mesh shield =
      Extrude({{130, -300}, {130, 30}, {190, 85}, {400, 85}, {490, 0}, {490, -220}, {400, -300}}, 22, 7).Paint(kOlive);
  // Doubled about the origin before the move; moved first, the second copy would land at x -295.
  shield += Around(Stripes({230, 34}, 7, kSignalYellow, kSoot).Move({0, 0, -12}), 2).Move({295, 48, 0});
  shield += Row(Row(Box({14, 14, 34}, 4).Move({170, 4, 0}).Paint(kSteel), 4, {92, 0, 0}), 2, {0, -220, 0});
  shield += Beam({10, -70, -20}, {420, -70, -20}, {22, 40}).Paint(kDarkOlive);
  // Up to here this is the right half. The turn sweeps its outer edge back, and Mirror comes last
  // so that the left half matches.
  return shield.Turn({0, 12, 0}).Move({20, -22, 260}).Mirror();
}

Mesh AmmunitionFeed() {
  Mesh feed = BoxBetween({250, -330, -170}, {410, -80, 130}, 12).Paint(kOlive);
  feed += BoxBetween({245, -120, -175}, {415, -96, 135}).Paint(kSignalYellow) +
          Beam({0, -190, 0}, {260, -190, 0}, {90, 30}).Paint(kIron);
  const Mesh round = Cartridge().Scale(150).Turn({90, 0, 0}) + Box({30, 29, 34}).Move({0, 0, 44}).Paint(kIron);
  // The belt ends at y -90, 10 below the top of the box, so its end is hidden inside.
  for (const Vec3& place : Spline({{85, 10, -90}, {180, 24, -90}, {270, -10, -90}, {330, -90, -90}}, 4))
    feed += Mesh(round).Move(place);
  return feed;
}

Mesh GunBody() {
  Mesh body =
      ExtrudeSide({{-330, -80}, {-330, 10}, {-290, 34}, {60, 22}, {170, 0}, {170, -80}}, 170, 18).Paint(kGunmetal);
  body += BoxBetween({-58, 20, -270}, {58, 42, -70}, 8).Paint(kOlive);
  body += Row(Box({84, 6, 14}).Move({0, 43, -240}).Paint(kDarkOlive), 4, {0, 0, 46});
  body += Turned({{60, 30}, {170, 52}, {340, 52}}, 12).Paint(kIron);
  body += Turned({{-200, 40}, {-180, 52}, {100, 52}, {120, 40}}).Move({-125, -30, 0}).Paint(kIron);
  body += Turned({{-120, 54}, {-90, 54}}).Move({-125, -30, 0}).Paint(kSignalOrange);
  // Its underside at -170 is 1210 - 170 = 1040 above the ground, level with the mount's top plate.
  body += BoxBetween({-105, -170, -70}, {105, -60, 70}, 14).Paint(kDarkOlive);
  Mesh handle = Tube({{60, 5, -320}, {120, 15, -400}, {120, -115, -400}, {60, -70, -320}}, 10).Paint(kIron);
  handle += Lathe({{0, -105}, {15, -105}, {21, -50}, {16, 5}, {0, 5}}, 8).Move({120, 0, -400}).Paint(kDarkTimber);
  handle += Cylinder(11, 14, 8).Move({120, 14, -400}).Paint(kSignalRed);
  body += handle.Mirror() + Box({70, 26, 8}).Move({0, -8, -332}).Paint(kSoot);
  return body + Row(Box({12, 12, 6}).Move({-20, -8, -336}).Paint(Glowing(Hex(0x7dff5a))), 3, {20, 0, 0});
}

Mesh Barrels() {
  Mesh barrel = Turned({{190, 17}, {1040, 16}, {1045, 21}, {1120, 21}}, 8).Paint(Shade(kSteel, 0.72F));
  // Ends 1 in front of the barrel, so that the dark bore shows on the muzzle.
  barrel += Turned({{1100, 13}, {1121, 13}}, 6).Paint(kSoot);
  Mesh barrels = Around(barrel.Move({0, 62, 0}), 6, kForward) + Turned({{340, 34}, {1000, 34}}, 6).Paint(kSoot);
  for (const float z : {240.0F, 620.0F, 980.0F}) barrels += Turned({{z, 70}, {z + 34, 70}}, 12).Paint(kIron);
  return barrels;
}

}  // namespace

Node HeavyGun() {
  Node gun{"prop_3004"};
  gun.Add(Piece("Mount", Mount().Scale(kMillimetre).Move(Flat(kPost))));
  Node& head = gun.Add(Piece("Head", (GunBody() + Shield() + AmmunitionFeed()).Scale(kMillimetre).Move(kToPost)));
  head.position = kPivot;
  // The mesh stays centred on the node's own Z axis, so rotating the node about Z spins the
  // barrels in place.
  head.Add(Piece("Barrels", Barrels().Scale(kMillimetre))).position = kToPost;
  // 9 mm in front of the bores, which end at 1121.
  head.Add({.name = "FirePoint", .position = kToPost + Vec3(0, 0, 1.13)});
  head.Add({.name = "ShellPoint", .position = kToPost + Vec3(-0.1, 0.02, 0), .rotation = Euler(-35, -90, 0)});
  return gun;
}

}  // namespace forge
