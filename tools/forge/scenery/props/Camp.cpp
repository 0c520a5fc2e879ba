/*
 * Builds the camp's props from the primitives of Site, in the local coordinates of the site or
 * stretch that the caller has placed. Fronts face -Z. A part that leans or turns gets a derived
 * site of its own, and whatever is built on that site follows it. Boxes and tapers stand on the
 * point given, so heights add up from part to part; change one and the parts above it must move
 * too.
 */
#include "scenery/props/Camp.h"

#include "scenery/props/Clutter.h"
#include "scenery/props/Landmarks.h"
#include "scenery/props/Nature.h"
#include "scenery/props/Street.h"

namespace forge {
namespace {

// The footprint must be square: size.x places the windows on the sides as well as on the front.
// For a height of 2.7 they are centred at 1.85, which leaves the eaves clear.
void GlazedCabin(Site s, Vec3 size, Paint wall) {
  s.Block(kZero, size, wall);
  s.Taper({0, size.y, 0}, {size.x + 0.8F, 0.45F, size.z + 0.8F}, Vec2(size.x * 0.5F), kSlate);
  for (float yaw = 0; yaw < 360; yaw += 90) {
    s.Turned(yaw).Decal(Motif::FactoryLit, {0, size.y - 0.85F, -size.x / 2}, {size.x - 0.6F, 1.1F});
  }
}

// The roof slab is 0.3 thick, so whatever stands on top starts at size.y + 0.3: 4 for the radar's
// column, 9.3 for the control tower's cabin.
void Equipment(Site s, Vec3 size) {
  s.Block(kZero, size, kConcrete);
  s.Box({0, size.y, 0}, {size.x + 0.5F, 0.3F, size.z + 0.5F}, kSlate);
  s.Decal(Motif::SteelDoor, {-size.x / 4, 1.15F, -size.z / 2}, {1.2F, 2.3F});
  s.Decal(Motif::Vent, {size.x / 4, 2, -size.z / 2}, {1.4F, 1});
}

}  // namespace

void Sandbags(Stretch line, float height) {
  line.site.Taper(kZero, {line.length, height - 0.15F, 0.95F}, {line.length - 0.2F, 0.6F}, kSandbags);
  line.Bays(0.72F, [&](Site s, float width) {
    // The bags start 1 cm inside the core, which ends 0.15 below the height: at 0.9 the core stops
    // at 0.75 and the bags lie from 0.74 to 0.93.
    const Site bag = s.Near().At({0, height - 0.16F, 0}, s.Roll(-9, 9));
    bag.Taper(kZero, {width, 0.19F, 0.6F}, {width * 0.7F, 0.38F}, kSandbags.Plain().Shaded(s.Roll(0.8F, 0.95F)));
  });
  line.site.Collider(kZero, {line.length, height, 0.7F});
}

void BlastWall(Stretch line) {
  line.Bays(2.2F, [](Site s, float width) {
    s.Taper(kZero, {width - 0.06F, 0.6F, 1.2F}, {width - 0.06F, 0.35F}, kConcrete.Plain().Shaded(0.8F));
    s.Box({0, 0.6F, 0}, {width - 0.06F, 3.4F, 0.35F}, kConcrete.Shaded(s.Roll(0.82F, 1)));
    if (s.Chance(0.14F)) s.Decal(s.Pick({Motif::Biohazard, Motif::Evacuate}), {0, 2.3F, -0.18F}, Vec2(1.2F));
  });
  line.site.Collider(kZero, {line.length, 4, 0.6F});
}

void RazorWire(Stretch line) {
  line.Bays(0.6F, [](Site s, float) {
    // An open band, seen from inside as well, hence two-sided. A lathe spins about Y; the 90
    // degrees about Z lay that axis along the line, so the hoop stands upright.
    Mesh coil = Lathe({{0.42F, -0.02F}, {0.45F, 0.02F}}, 7).TwoSided();
    s.Near().Add(coil.Turn({0, s.Roll(-35, 35), 90}).Move({0, 0.42F, 0}), kSlate);
  });
  line.Posts(3, [](Site s) {
    for (const float z : {-0.5F, 0.5F}) s.Rod({0, 0, z}, {0, 1.15F, -z}, 0.08F, kBark);
  });
  line.site.Collider(kZero, {line.length, 0.5F, 0.6F});
}

void TankTrap(Site site) {
  // The trap repeats itself after a third of a turn, so 120 degrees of chance cover every heading.
  const Site s = site.Turned(site.Roll(0, 120));
  for (const float yaw : {0.0F, 120.0F, 240.0F})
    s.Turned(yaw).Rod({0.7F, 0, 0}, {-0.7F, 1.15F, 0}, 0.15F, kRust.Shaded(0.6F));
  s.Collider(kZero, {0.6F, 0.7F, 0.6F});
}

void Tent(Site s, Motif badge) {
  const Paint canvas = (badge == Motif::RedCross ? kCream : kOlive).On(Grain::Plaster);
  s.Block({0, 0, 3.5F}, {5, 2, 7}, canvas);
  // PitchedRoof centres on its site while the tent starts at its front, hence the shift back by
  // half the depth of 7.
  PitchedRoof(s.At({0, 2, 3.5F}), {5, 7}, 1.6F,
              {.wall = canvas, .roofing = canvas.Shaded(0.9F), .trim = canvas.Plain().Shaded(0.75F)});
  s.Face({{-0.9F, 0, -0.03F}, {0.9F, 0, -0.03F}, {0.15F, 2.1F, -0.03F}, {-0.15F, 2.1F, -0.03F}}, kOchre.Lit(0.85F));
  s.Decal(badge, {0, 2.7F, 0}, Vec2(0.9F), Cut::Round);
  s.Light({0, 1.2F, -1.2F}, 4.5F, kLamplight);
  for (const float x : {-2.8F, 2.8F}) {
    for (const float z : {0.0F, 3.5F, 7.0F}) s.Near().Rod({x, 1.85F, z}, {x * 1.4F, 0, z}, 0.035F, kCream);
  }
}

void CamouflageNet(Site s, Vec2 size) {
  s.Taper({0, 3.4F, 0}, {size.x, 1.1F, size.y}, size * 0.3F, kCamouflage.Shaded(0.85F));
  for (const float x : {-0.48F, 0.48F}) {
    for (const float z : {-0.48F, 0.48F})
      s.Rod({x * size.x, 0, z * size.y}, {x * size.x, 3.5F, z * size.y}, 0.11F, kBark);
  }
}

void Watchtower(Site s) {
  Lattice(s, 2, 1.4F, 6, kBark);
  s.Block({0, 6, 0}, {3.6F, 1.1F, 3.6F}, kOlive.On(Grain::Planks));
  for (float yaw = 0; yaw < 360; yaw += 90) s.Turned(yaw).Rod({1.65F, 7, 1.65F}, {1.65F, 8.6F, 1.65F}, 0.13F, kBark);
  s.Taper({0, 8.6F, 0}, {4.6F, 1, 4.6F}, Vec2(0.3F), kTin);
  s.Box({0.8F, 7.1F, -1.6F}, Vec3(0.55F), Paint{kFloodlight}.Lit());
  s.Light({0, 2.5F, -5}, 7.5F, kFloodlight);
  Ladder(s.At(0, 1.9F), 6, kBark);
}

void GuardHut(Site s) {
  GlazedCabin(s, {2.6F, 2.7F, 2.6F}, kOlive.On(Grain::Siding));
  s.Light({0, 1.8F, -2}, 4.5F, kLamplight);
}

void BoomGate(Site s) {
  s.Block(kZero, {0.5F, 1.1F, 0.5F}, kYellow);
  const Site boom = s.Up(1).Tilted(0, s.Roll(35, 60));
  for (int band = 0; band < 7; ++band)
    boom.Box({float(band) * 0.8F, 0, 0}, {0.8F, 0.16F, 0.1F}, band % 2 == 0 ? kRed : kChalk);
}

void Bunker(Site s, float width, std::string_view sign) {
  s.Taper({0, 0, 4.6F}, {width + 6, 4.4F, 8}, {width - 2, 5}, kSnow);
  s.Block({0, 0, 0.8F}, {width, 3.6F, 1.6F}, kConcrete);
  s.Block({0, 3.6F, 0.8F}, {width + 0.5F, 0.4F, 2}, kConcrete.Shaded(0.85F));
  // The mound slopes, so its collider is a narrower, lower box, from z 1.1 to 8.1 inside a mound
  // from 0.6 to 8.6.
  s.Collider({0, 0, 4.6F}, {width + 3, 3.6F, 7});
  s.Near().Box({0, 0, -0.03F}, {3.6F, 2.75F, 0.06F}, kHazard);
  s.Decal(Motif::ContainerEnd, {0, 1.25F, -0.06F}, {3, 2.5F}, Cut::Square, kOlive);
  s.Box({2.4F, 2.6F, -0.1F}, Vec3(0.3F), Paint{Hex(0xff5a3a)}.Lit());
  s.Light({2.4F, 2, -1.2F}, 5, Hex(0xff8a6a));
  if (!sign.empty()) s.Sign(sign, {0, 3.2F, 0}, 3.2F);
}

void RoundHut(Site s, float width, float depth, Motif door) {
  constexpr int kStaves = 8;
  // Points on the arch from right to left: for a width of 10, rib 0 is at x 5 on the ground, rib 4
  // at the top at 4.5 and rib 8 at x -5.
  const auto rib = [&](int i, float z) {
    const float angle = kPi * float(i) / kStaves;
    return Vec3(std::cos(angle) * width / 2, std::sin(angle) * width * 0.45F, z);
  };
  // The outline of the end wall: the last rib first, then 0 to 7 from the loop, which makes nine
  // corners in order round the arch. It is complete only after the loop.
  std::vector<Vec3> end{rib(kStaves, 0)};
  for (int i = 0; i < kStaves; ++i) {
    end.push_back(rib(i, 0));
    s.Face({rib(i, -0.4F), rib(i, depth), rib(i + 1, depth), rib(i + 1, -0.4F)}, kOlive.On(Grain::Corrugated));
    s.Rod(rib(i, -0.4F), rib(i + 1, -0.4F), 0.15F + width * 0.012F, kSlate);
  }
  for (const Site& side : {s, s.At(0, depth, 180)}) side.Face(end, kKhaki.On(Grain::Corrugated));
  // A steel door keeps one size; other doors grow with the hut, to 5.2 by 2.7 at a width of 10.
  const Vec2 leaf = door == Motif::SteelDoor ? Vec2(1.2F, 2.3F) : Vec2(0.52F, 0.27F) * width;
  s.Decal(door, {0, leaf.y / 2, 0}, leaf);
  for (const float side : {-1.0F, 1.0F})
    s.Decal(Motif::FactoryLit, {side * (leaf.x / 2 + 1.2F), 1.6F, 0}, {1.2F, 0.9F});
  s.Light({0, 2, -1.5F}, 5, kLamplight);
  s.Collider({0, 0, depth / 2}, {width * 0.88F, width * 0.33F, depth});
}

void Radar(Site s) {
  Equipment(s, {6, 3.7F, 6});
  s.Lathe({{1.3F, 4}, {0.6F, 8.5F}}, kSteel);
  const Site dish = s.At({0, 8.8F, 0}, 28).Tilted(-58, 0);
  dish.Add(Lathe({{0, -0.2F}, {2.6F, 0.3F}, {5, 1.7F}, {2.6F, 0.55F}, {0, 0.1F}}, 14).Faceted(), kChalk);
  // The struts meet 4.5 up the dish's own axis, inside the box there, and lean with it.
  for (const float yaw : {0.0F, 120.0F, 240.0F}) dish.Turned(yaw).Rod({4, 1.2F, 0}, {0, 4.5F, 0}, 0.12F, kSlate);
  dish.Box({0, 4.3F, 0}, Vec3(0.6F), kRed.Lit());
}

void Radome(Site s) {
  Equipment(s, {7, 3.7F, 7});
  s.Add(Ellipsoid(Vec3(3.9F), 10, 6).Move({0, 6.6F, 0}).Faceted(), kChalk);
}

void Mast(Site s) {
  Lattice(s, 1.6F, 0.8F, 12, kRed);
  Lattice(s.Up(12), 0.8F, 0.2F, 10, kChalk);
  s.Box({0, 22, 0}, Vec3(0.5F), Paint{Hex(0xff4a3a)}.Lit());
}

void ControlTower(Site s) {
  Equipment(s, {4.5F, 9, 4.5F});
  s.Walls({0, 6.5F, 0}, {4.56F, 1.2F, 4.56F}, kRed.On(Grain::Stripes));
  GlazedCabin(s.Up(9.3F), {6, 2.5F, 6}, kChalk);
  s.Rod({1, 12, 0}, {1, 16, 0}, 0.09F, kSlate);
}

void Helipad(Site s) {
  s.Up(0.02F).Lathe({{6, 0}, {5.5F, 0}}, kYellow, 24);
  for (const float x : {-1.6F, 1.6F}) s.Stripe(x, 0, {0.7F, 5.4F}, kChalk);
  // The crossbar of 2.5 fits exactly between the uprights, whose inner edges are at 1.25.
  s.Stripe(0, 0, {2.5F, 0.7F}, kChalk);
  for (float yaw = 22; yaw < 360; yaw += 45) {
    s.Turned(yaw).At(0, 7).Lathe({{0.13F, 0}, {0.1F, 0.1F}, {0, 0.16F}}, Paint{Hex(0x8dffb0)}.Lit(), 6);
    s.Turned(yaw).Light({0, 0.8F, 7}, 2.8F, Hex(0xb0ffc8));
  }
}

void Howitzer(Site s) {
  for (const float side : {-1.0F, 1.0F}) {
    // The wheel's radius equals its hub's height of 0.6, so it touches the ground; the mirrored
    // tilt makes both wheels grow outwards from x 1 and -1.
    s.At({side * 1, 0.6F, 0}).Tilted(0, -side * 90).Lathe({{0, 0}, {0.6F, 0}, {0.6F, 0.3F}, {0, 0.3F}}, kSoot);
    s.Rod({side * 0.4F, 0.7F, 0}, {side * 1.5F, 0.1F, 3.2F}, 0.22F, kOlive);
  }
  s.Taper({0, 0.6F, -0.3F}, {2, 1.2F, 0.15F}, {1.4F, 0.1F}, kCamouflage);
  // Tilting by -62 swings the barrel towards -Z; its muzzle, 4.8 along, ends up about 3.4 ahead of
  // the site and 3.15 high.
  s.At({0, 0.9F, 0.8F})
      .Tilted(-62, 0)
      .Lathe({{0, 0}, {0.25F, 0}, {0.22F, 1.8F}, {0.1F, 1.9F}, {0.1F, 4.8F}, {0, 4.8F}}, kOlive, 6);
  s.Collider(kZero, {2.4F, 1.3F, 1.4F});
}

void Supplies(Site site) {
  const Site s = site.Turned(site.Roll(-30, 30));
  Crate(s.At(-0.6F, 0), 1.1F, kOlive.Shaded(1.2F));
  Crate(s.At(0.55F, 0.1F, 8), 0.9F, kOlive);
  s.Near().At({-0.5F, 1.1F, 0}, 20).Box(kZero, {1.3F, 0.32F, 0.5F}, kKhaki);
  s.Near().Box({1.3F, 0, -0.3F}, {0.2F, 0.5F, 0.38F}, kRed);
}

void Generator(Site s) {
  s.Block({0, 0.1F, 0}, {2, 1.15F, 1}, kYellow.Shaded(0.9F));
  s.Box(kZero, {2.2F, 0.14F, 1.1F}, kIron);
  s.Decal(Motif::Vent, {0.3F, 0.7F, -0.5F}, {1.1F, 0.8F});
  s.Rod({-0.7F, 1.2F, 0}, {-0.7F, 1.8F, 0}, 0.1F, kSoot);
}

void Cot(Site site) {
  const Site s = site.Near().Turned(site.Roll(-12, 12));
  s.Box({0, 0.38F, 0}, {0.75F, 0.08F, 2}, kOlive);
  for (const float z : {-0.8F, 0.8F}) s.Taper({0, 0, z}, {0.75F, 0.38F, 0.05F}, {0.5F, 0.05F}, kIron);
  if (s.Chance(0.6F)) s.Taper({0, 0.46F, 0}, {0.62F, 0.24F, 1.75F}, {0.3F, 1.4F}, kChalk);
  Blood(s.At(0.6F, 0));
}

void Crater(Site s) {
  // The outer edge lies 5 cm below ground so that roughening leaves no gap, and the floor stays
  // just above it, since the ground itself is not cut.
  s.Add(Lathe({{2.6F, -0.05F}, {1.8F, 0.3F}, {1.2F, 0.05F}, {0, 0.04F}}, 9).Roughen(0.14F, 0.8F).Faceted(),
        kBark.Shaded(0.8F), 0.5F);
  s.Smudge(4.5F, kMud.Shaded(0.7F));
}

void Wilds(Site s, float x0, float z0, float x1, float z1) {
  // Needs x0 < x1 and z0 < z1. Counts are cut to whole numbers: 600 square metres get 10 drifts,
  // 60 tufts and 2 blood stains, a plot under 220 no stain.
  const float area = (x1 - x0) * (z1 - z0);
  Scatter(s, Drift, int(area / 60), x0, z0, x1, z1);
  Scatter(s, Tuft, int(area / 10), x0, z0, x1, z1);
  Scatter(s, Blood, int(area / 220), x0, z0, x1, z1);
}

void Ruts(Stretch line) {
  line.Posts(2.5F, [](Site s) { s.Smudge(s.Roll(3, 4.2F), kMud); });
  line.Bays(2, [](Site s, float) {
    for (const float z : {-0.9F, 0.9F}) {
      if (s.Chance(0.2F)) continue;
      // The small random lift keeps strips that overlap, 2.1 long in bays of about 2, out of one
      // plane.
      const Site rut = s.Near().At({0, s.Roll(0, 0.01F), z}, s.Roll(-3, 3));
      rut.Stripe(0, 0, {2.1F, s.Roll(0.25F, 0.4F)}, kMud.Shaded(1.1F).On(Grain::Planks));
    }
  });
}

}  // namespace forge
