/*
 * Dresses the spots that a caller names and puts the mark down with Name, whose kind tells a place
 * to stand from a hole, an obstacle to climb or a drop. Marks for obstacles and ledges lie ahead
 * of the site, towards -Z, and at the site's own height.
 */
#include "scenery/props/Entrances.h"

#include "scenery/props/Vehicles.h"

namespace forge {
namespace {

constexpr float kHurdleHeight = 1.3F, kHurdleReach = 1.4F, kDropClearance = 0.6F;

}  // namespace

void Lair(Site s, std::string_view name) { s.Name(name, MarkKind::Stand); }

void Manhole(Site s, std::string_view name) {
  s.Up(0.01F).Lathe({{0.72F, 0}, {0.68F, 0.05F}, {0.56F, 0.05F}}, kGrey.Shaded(0.8F), 10);
  s.Up(0.01F).Tilted(90, 0).Decal(Motif::Doorway, kZero, Vec2(1.2F), Cut::Round);
  // At 0.07 the lid clears the rim, whose top is 0.01 + 0.05 = 0.06 up.
  s.At({1.05F, 0.07F, 0.3F}).Tilted(90, 0).Decal(Motif::Manhole, kZero, Vec2(1.1F), Cut::Round);
  s.Name(name, MarkKind::ClimbHole);
}

void Burrow(Site s, std::string_view name) {
  s.Add(Lathe({{1.25F, -0.03F}, {0.85F, 0.2F}, {0.55F, 0.03F}}, 8).Roughen(0.1F, 0.5F).Faceted(), kBark);
  s.Up(0.03F).Tilted(90, 0).Decal(Motif::Doorway, kZero, Vec2(1.4F), Cut::Round);
  s.Smudge(2.8F, kMud);
  s.Name(name, MarkKind::ClimbHole);
}

void OverCar(Site s, std::string_view name) {
  Car(s.At(-0.3F, 0, 90), s.Pick({kRed, kBlue, kTeal, kCream}));
  s.At(0, -kHurdleReach).Name(name, MarkKind::ClimbCar);
}

void OverWall(Site s, std::string_view name, Paint paint) {
  s.Taper(kZero, {4, kHurdleHeight, 1.3F}, {3.8F, 1}, paint);
  s.Collider(kZero, {4, kHurdleHeight, 1.1F});
  // The reach counts from the wall's middle; its foot takes up 0.65, which leaves 0.75 to the
  // mark.
  s.At(0, -kHurdleReach).Name(name, MarkKind::ClimbCar);
}

void Ledge(Site s, std::string_view name) { s.At(0, -kDropClearance).Name(name, MarkKind::Down); }

void Scaffold(Site s, std::string_view name) {
  s.Block({0, kLedgeHeight - 0.12F, 0.8F}, {4.4F, 0.12F, 1.6F}, kPlanks);
  for (const float x : {-2.0F, 2.0F}) {
    // Front posts stop at the platform, while the back ones go on to 6, where the sheet hangs.
    for (const float z : {0.1F, 1.5F}) s.Rod({x, 0, z}, {x, z < 1 ? kLedgeHeight : 6, z}, 0.09F, kSteel);
    s.Near().Rod({x, 0.3F, 1.5F}, {-x, 3.7F, 1.5F}, 0.06F, kSteel);
    s.Near().Rod({x, 2, 0.1F}, {x, 2, 1.5F}, 0.06F, kSteel);
  }
  s.At({0, 5, 1.5F}).Add(Quad({4, 2}).TwoSided(), s.Pick({kBlue, kGreen, kKhaki}));
  Ledge(s, name);
}

}  // namespace forge
