/*
 * Builds each vehicle from a few shared shapes: a side outline drawn out to the vehicle's width, a
 * tapering cabin with glazing, wheels, and decals for lamps and signs. Saloon, Coach and Chassis
 * make the bodies that several vehicles share, and the public functions add what tells them apart.
 * Every part is placed in the frame of the site passed in, so raising, turning or tilting that
 * site carries the whole vehicle along. Colliders are plain boxes given apart from the visible
 * shapes, so a change of measurements has to be made in both.
 */
#include "scenery/props/Vehicles.h"

#include "scenery/props/Clutter.h"

namespace forge {
namespace {

// Sets a wheel on either side at each z. The radius is also the height of the hub, so the tyre
// touches y = 0. Saloon passes 1.8 for a body 1.76 wide, which brings the wheels 0.02 out of each
// flank.
void Axles(Site s, float width, float radius, std::initializer_list<float> positions) {
  for (const float z : positions) {
    for (const float side : {-1.0F, 1.0F}) {
      // The turn by -90 or 90 points the hub's -Z outwards on both sides, so the same decal and a
      // tyre reaching 0.3 inwards serve left and right.
      const Site hub = s.At({side * width / 2, radius, z}, -side * 90);
      hub.Decal(Motif::Wheel, {0, 0, 0.02F}, Vec2(2 * radius), Cut::Round);
      hub.Near().Tilted(90, 0).Lathe({{radius, -0.01F}, {radius, 0.3F}}, kSoot, 8);
    }
  }
}

// Lamps, grilles and bumpers at both ends.
void Ends(Site s, float width, float length, float lampHeight) {
  // The second site is turned round, so its own -Z points at the tail and the same negative offset
  // reaches both ends.
  for (const auto& [end, motif] : {std::pair(s, Motif::CarNose), std::pair(s.Turned(180), Motif::CarTail)}) {
    end.Decal(motif, {0, lampHeight, -length / 2}, {width - 0.25F, 0.22F});
    end.Near().Box({0, lampHeight - 0.34F, -length / 2}, {width, 0.17F, 0.2F}, kGrey);
  }
}

// A tapering box that is glazed all round.
void Cabin(Site s, Vec3 size, Vec2 top, Paint paint, Motif glass = Motif::Glass) {
  // `size` is the footprint and height, `top` the smaller width and depth at the upper edge.
  s.Taper(kZero, size, top, paint);
  const auto glaze = [&](Site side, Vec2 lower, Vec2 upper) {
    // The mix follows the sloping wall from 8% to 88% of its height, less 0.1 at either side.
    // Halving turns full widths into distances from the middle, so the height is doubled first to
    // cancel it: a cabin 0.5 high gets glass from 0.04 to 0.44.
    const Vec3 low =
        glm::mix(Vec3(lower.x, 0, -lower.y), Vec3(upper.x, size.y * 2, -upper.y), 0.08F) / 2.0F - kRight * 0.1F;
    const Vec3 high =
        glm::mix(Vec3(lower.x, 0, -lower.y), Vec3(upper.x, size.y * 2, -upper.y), 0.88F) / 2.0F - kRight * 0.1F;
    side.Panel(TileOf(glass), {Vec3(-low.x, low.y, low.z), low, high, Vec3(-high.x, high.y, high.z)});
  };
  // Seen from the side the cabin's depth is its width, so both pairs of measurements trade places
  // for the quarter turns.
  for (const float yaw : {0.0F, 180.0F}) {
    glaze(s.Turned(yaw), {size.x, size.z}, top);
    glaze(s.Turned(yaw + 90), {size.z, size.x}, {top.y, top.x});
  }
}

void Body(Site s, const Outline& side, float width, Paint paint) {
  s.Near().Add(ExtrudeSide(side, width, 0.06F), paint, 0.8F);
  s.Far().Add(ExtrudeSide(side, width), paint, 0.8F);
}

// Leaves out the lamps and bumpers, which Car and PoliceCar add through Ends with the same 1.76 by
// 4.2, while BurningCar goes without. The two colliders follow the step from bonnet to cabin.
void Saloon(Site s, Paint paint, Paint roof, Motif glass) {
  Body(s, {{-2.1F, 0.25F}, {-2.1F, 0.74F}, {-1.05F, 0.88F}, {2.1F, 0.86F}, {2.1F, 0.27F}}, 1.76F, paint);
  Cabin(s.At({0, 0.86F, 0.3F}), {1.62F, 0.5F, 2.6F}, {1.3F, 1.45F}, roof, glass);
  Axles(s, 1.8F, 0.34F, {-1.3F, 1.3F});
  s.Collider(kZero, {1.75F, 0.88F, 4.2F});
  s.Collider({0, 0.88F, 0.3F}, {1.4F, 0.44F, 1.9F});
}

// The site has to be at roof height already: PoliceCar passes 1.36, which is its cabin's base of
// 0.86 plus 0.5.
void Beacons(Site s) {
  s.Box({-0.3F, 0, 0}, {0.55F, 0.14F, 0.25F}, Paint{Hex(0xff4a3a)}.Lit());
  s.Box({0.3F, 0, 0}, {0.55F, 0.14F, 0.25F}, Paint{Hex(0x4a8cff)}.Lit());
}

// Both flanks, each as a wall that faces -Z.
std::array<Site, 2> Flanks(Site s, float width) { return {s.At(width / 2, 0, -90), s.At(-width / 2, 0, 90)}; }

// Has no wheels of its own: Bus adds axles, and Tram closes the gap below the body with a skirt.
void Coach(Site s, Paint paint, Paint band, Motif glass) {
  Body(s, {{-4.5F, 0.4F}, {-4.5F, 2.6F}, {-4.2F, kBusHeight}, {4.2F, kBusHeight}, {4.5F, 2.6F}, {4.5F, 0.4F}}, 2.5F,
       paint);
  // The band is 0.04 larger than the body both ways, so it stands 0.02 proud instead of sharing a
  // plane with it.
  s.Walls({0, 1.15F, 0}, {2.54F, 0.25F, 9.04F}, band);
  for (const Site& flank : Flanks(s, 2.5F)) {
    flank.Along(-4.2F, 0, 4.2F, 0).Bays(1.2F, [&](Site bay, float) { bay.Decal(glass, {0, 2.05F, 0}, {1.05F, 0.9F}); });
  }
  for (const Site& end : {s, s.Turned(180)}) end.Decal(Motif::Glass, {0, 2, -4.5F}, {2.15F, 1});
  Ends(s, 2.5F, 9, 0.85F);
  s.Collider(kZero, {2.5F, kBusHeight, 9});
}

// Seven metres long, with room for a load from z -1.3 to 3.5 at a height of 1.
void Chassis(Site s, Paint cab) {
  Body(s, {{-3.5F, 0.5F}, {-3.5F, 1.6F}, {-1.5F, 1.6F}, {-1.5F, 0.5F}}, 2.3F, cab);
  Cabin(s.At({0, 1.6F, -2.45F}), {2.25F, 0.95F, 1.9F}, {2.05F, 1.5F}, cab);
  // The bed's top is 0.55 + 0.45 = 1, the height at which the loads are set down.
  s.Box({0, 0.55F, 1}, {2, 0.45F, 5}, kSoot);
  Ends(s, 2.3F, 7, 0.85F);
  Axles(s, 2.34F, 0.5F, {-2.4F, 1.4F, 2.5F});
  // One box covers cab and load space up to 2.6, so a load needs a collider of its own only where
  // it rises higher.
  s.Collider(kZero, {2.3F, 2.6F, 7});
}

}  // namespace

void Car(Site s, Paint paint) {
  Saloon(s, paint, s.Chance(0.3F) ? kChalk : paint, Motif::Glass);
  Ends(s, 1.76F, 4.2F, 0.6F);
}

void AnyCar(Site s) {
  Car(s.Turned(s.Roll(-5, 5)), s.Pick({kRed, kBlue, kTeal, kCream, kYellow, kPlum, kSteel, kGreen}));
}

void PoliceCar(Site s) {
  Saloon(s, kNavy, kChalk, Motif::Glass);
  Ends(s, 1.76F, 4.2F, 0.6F);
  Beacons(s.At({0, 1.36F, 0.2F}));
  for (const Site& flank : Flanks(s, 1.76F)) flank.Sign("POLICE", {0, 0.58F, 0}, 1.7F);
  s.Light({0, 1.8F, 0}, 5, Hex(0x8fb0ff));
}

void BurningCar(Site s) {
  // Lowering the site by 0.12 sinks the wheels and colliders too, as if the tyres were gone. The
  // fire and the effect use the unlowered site.
  Saloon(s.Up(-0.12F), kRust.Shaded(0.55F), kSoot.Shaded(1.4F), Motif::Doorway);
  s.Smudge(4, kSoot);
  Fire(s.At({0, 0.7F, -1.3F}));
  s.At({0, 0.6F, -1.2F}).Effect("Effects/BurningWreck");
}

void OverturnedCar(Site s, Paint paint) {
  // Turned over, the car hangs down from its origin, so it is raised by about its own height: 1.3
  // against a roof at 1.36 leaves the roof just touching the ground.
  const Site wreck = s.Up(1.3F).Tilted(-7, 176);
  Car(wreck, paint);
  // The underside now shows, so a floor plate and two axle rods are added in the wreck's tilted
  // frame. The stain below uses `s` to stay flat on the ground.
  wreck.Box({0, 0.2F, 0}, {0.9F, 0.1F, 3.5F}, kSlate);
  for (const float z : {-1.3F, 1.3F}) wreck.Rod({-0.8F, 0.2F, z}, {0.8F, 0.2F, z}, 0.12F, kRust);
  s.At(0.8F, -1).Stain(1.6F, kSoot);
}

void Pickup(Site s, Paint paint) {
  Body(s, {{-2.4F, 0.35F}, {-2.4F, 0.95F}, {-1.2F, 1.08F}, {2.4F, 1.08F}, {2.4F, 0.35F}}, 1.9F, paint);
  Cabin(s.At({0, 1.07F, -0.3F}), {1.8F, 0.62F, 1.9F}, {1.55F, 1.35F}, paint);
  // Stripe lifts its paint by 0.02, so the dark bed lies at 1.09, just above the body's top at
  // 1.08. Starting at 1.06 or lower would hide it.
  s.Up(1.07F).Stripe(0, 1.5F, {1.6F, 1.5F}, kSoot);
  s.Near().Box({0.3F, 1.08F, 1.5F}, {0.8F, 0.35F, 1}, kKhaki);
  Ends(s, 1.9F, 4.8F, 0.76F);
  Axles(s, 1.94F, 0.42F, {-1.5F, 1.5F});
  s.Collider(kZero, {1.9F, 1.3F, 4.8F});
}

void Van(Site s, Paint paint) {
  Body(s, {{-2.6F, 0.3F}, {-2.6F, 1.05F}, {-1.9F, 1.3F}, {-0.7F, 1.3F}, {-0.7F, 2.45F}, {2.6F, 2.45F}, {2.6F, 0.3F}},
       2.1F, paint);
  // Fills the step in the outline. The cabin reaches back to z 0.1, so its rear is buried in the
  // box that begins at -0.7.
  Cabin(s.At({0, 1.28F, -0.9F}), {2, 0.8F, 2}, {1.8F, 1.1F}, paint);
  s.Turned(180).Decal(Motif::ContainerEnd, {0, 1.6F, -2.6F}, {1.8F, 1.4F}, Cut::Square, paint);
  // A chalk band would not show on a chalk van, so that one gets red. Ambulance relies on this.
  s.Walls({0, 0.95F, 0.3F}, {2.13F, 0.2F, 4.5F}, paint == kChalk ? kRed : kChalk);
  Ends(s, 2.1F, 5.2F, 0.75F);
  Axles(s, 2.14F, 0.4F, {-1.6F, 1.5F});
  s.Collider(kZero, {2.1F, 2.3F, 5.2F});
}

void Ambulance(Site s) {
  Van(s, kChalk);
  Beacons(s.At({0, 2.45F, -0.4F}));
  // Moving the flanks back by 1 centres the cross on the box, which runs from z -0.7 to 2.6.
  for (const Site& flank : Flanks(s.At(0, 1), 2.1F)) flank.Decal(Motif::RedCross, {0, 1.8F, 0}, Vec2(1));
}

void Bus(Site s, Paint paint) {
  Coach(s, paint, kSoot, Motif::Glass);
  Axles(s, 2.54F, 0.52F, {-2.9F, 2.6F});
}

void Tram(Site s) {
  Coach(s, kRed, kCream, Motif::LeadedLit);
  s.Taper({0, kBusHeight, 0}, {2.2F, 0.3F, 8}, {1.4F, 7}, kCream);
  s.Box(kZero, {2.2F, 0.45F, 7.5F}, kSoot);
  // The two rods meet at height 4.3 and form the bent arm on the roof.
  s.Rod({0, 3.2F, 1}, {0, 4.3F, -0.5F}, 0.09F, kIron);
  s.Rod({0, 4.3F, -0.5F}, {0, 5.4F, 1}, 0.09F, kIron);
}

void Lorry(Site s, Paint cab, Paint load, std::string_view sign) {
  Chassis(s, cab);
  // Block adds a collider as well, since this load reaches 1 + 2.4 = 3.4 and the chassis stops at
  // 2.6.
  s.Block({0, 1, 1.1F}, {2.45F, 2.4F, 4.8F}, load);
  s.Turned(180).Decal(Motif::ContainerEnd, {0, 2.2F, -3.5F}, {2.3F, 2.25F}, Cut::Square, load);
  for (const Site& flank : Flanks(s.At(0, 1.1F), 2.45F)) {
    // Without a text the sides stay plain.
    if (!sign.empty()) flank.Sign(sign, {0, 2.3F, 0}, 4.2F);
  }
}

void Tanker(Site s, Paint cab) {
  Chassis(s, cab);
  // The profile is drawn upright and tipped by 90 degrees, so its heights run backwards from z
  // -1.3. With a radius of 1.15 about height 2 the tank sinks 0.15 into the bed.
  s.At({0, 2, -1.3F})
      .Tilted(90, 0)
      .Lathe({{0, -0.1F}, {0.8F, 0}, {1.15F, 0.4F}, {1.15F, 4.4F}, {0.8F, 4.8F}, {0, 4.9F}}, kSteel, 10);
  for (const Site& flank : Flanks(s.At(0, 1.1F), 2.3F)) flank.Sign("FLAMMABLE", {0, 2, 0}, 3);
}

void FireEngine(Site s) {
  Chassis(s, kRed);
  // A plain Box is enough here: it ends at 2.5, within the chassis collider.
  s.Box({0, 0.9F, 1.1F}, {2.35F, 1.6F, 4.8F}, kRed);
  for (const Site& flank : Flanks(s.At(0, 1.1F), 2.35F)) {
    for (const float x : {-1.5F, 0.0F, 1.5F}) flank.Decal(Motif::Roller, {x, 1.75F, 0}, {1.3F, 1.2F});
  }
  Ladder(s.At({0, 2.6F, 3.4F}).Tilted(-82, 0), 6.5F, kChalk);
  Beacons(s.At({0, 2.55F, -2.7F}));
}

void ArmyTruck(Site s) {
  Chassis(s, kOlive);
  s.Box({0, 1, 1.1F}, {2.45F, 0.7F, 4.8F}, kOlive.Shaded(0.85F).On(Grain::Siding));
  s.At({0, 1.7F, 1.1F})
      .Add(Extrude({{-1.2F, 0}, {-1.2F, 1.1F}, {-0.7F, 1.55F}, {0.7F, 1.55F}, {1.2F, 1.1F}, {1.2F, 0}}, 4.7F), kKhaki);
  // The cover is 4.7 long about z 1.1, so its rear is at 1.1 + 2.35 = 3.45, where this opening has
  // to lie.
  s.Turned(180).Decal(Motif::Doorway, {0, 2.35F, -3.45F}, {1.7F, 1.3F}, Cut::Arch);
  for (const Site& flank : Flanks(s.At(0, -2.3F), 2.3F)) flank.Decal(Motif::Star, {0, 1.3F, 0}, Vec2(0.5F));
}

void Tank(Site s) {
  for (const float x : {-1.35F, 1.35F}) {
    s.At(x, 0).Add(ExtrudeSide({{-2.3F, 0}, {-3.1F, 0.7F}, {-2.9F, 1}, {2.9F, 1}, {3.1F, 0.7F}, {2.3F, 0}}, 0.65F),
                   kSoot.Shaded(1.4F));
  }
  // The tracks are 0.65 wide about x 1.35, so their outer faces are at 1.675, half of 3.35.
  for (const Site& flank : Flanks(s, 3.35F)) {
    flank.Along(-2, 0, 2, 0).Posts(1, [](Site hub) {
      hub.Decal(Motif::Wheel, {0, 0.45F, 0}, Vec2(0.85F), Cut::Round, kKhaki);
    });
  }
  s.Box({0, 0.4F, 0}, {2.1F, 0.6F, 5.6F}, kOlive.Shaded(0.7F));
  s.Taper({0, 0.95F, 0}, {3.45F, 0.6F, 6.2F}, {2.8F, 4.4F}, kCamouflage);
  // Whatever turns with the turret must be built on this site and not on `s`, the collider
  // included.
  const Site turret = s.At({0, 1.55F, 0.2F}, s.Roll(-35, 35));
  turret.Taper(kZero, {2.4F, 0.8F, 3}, {1.6F, 2}, kCamouflage);
  turret.Pole({0.4F, 0.8F, 0.3F}, 0.4F, 0.18F, kOlive, 7);
  // Tipping the upright barrel by 84 degrees instead of 90 leaves it pointing forwards and 6
  // degrees up.
  turret.At({0, 0.4F, -1})
      .Tilted(-84, 0)
      .Lathe({{0.28F, 0}, {0.12F, 0.9F}, {0.1F, 3.8F}, {0.16F, 3.85F}, {0.16F, 4.2F}, {0, 4.2F}}, kOlive, 6);
  s.Collider(kZero, {3.4F, 1.5F, 6});
  turret.Collider(kZero, {2, 0.8F, 2.5F});
}

void Forklift(Site s) {
  Body(s, {{-0.9F, 0.25F}, {-0.9F, 0.9F}, {0.3F, 0.9F}, {0.4F, 1.3F}, {1.2F, 1.2F}, {1.2F, 0.25F}}, 1.2F, kYellow);
  Axles(s, 1.24F, 0.32F, {-0.5F, 0.8F});
  s.Box({0, 2.1F, 0}, {1.2F, 0.08F, 1.4F}, kIron);
  for (const float x : {-0.5F, 0.5F}) {
    s.Rod({x, 1, 0.6F}, {x, 2.1F, 0.6F}, 0.08F, kIron);
    s.Rod({x, 0, -0.95F}, {x, 2.6F, -0.75F}, 0.13F, kIron);
    // The factor sets the forks at x 0.35 either way, between the masts at 0.5.
    s.Box({x * 0.7F, 0.1F, -1.5F}, {0.14F, 0.06F, 1.2F}, kSteel);
  }
  s.Collider(kZero, {1.2F, 1.3F, 2.2F});
}

void Boxcar(Site s, Paint paint) {
  s.Box({0, 0.9F, 0}, {2.8F, 2.6F, 9}, paint.On(Grain::Planks));
  s.Taper({0, 3.5F, 0}, {3, 0.35F, 9.2F}, {1.6F, 9.2F}, kSlate);
  s.Box({0, 0.5F, 0}, {2.2F, 0.4F, 9.8F}, kSoot);
  // Locomotive uses the same 1.9 between its wheels, so both stand alike on a track.
  Axles(s, 1.9F, 0.45F, {-3, 3});
  for (const Site& flank : Flanks(s, 2.8F)) flank.Decal(Motif::Crate, {0, 2.15F, 0}, Vec2(2.4F), Cut::Square, paint);
  s.Collider(kZero, {2.8F, 3.8F, 9});
}

void Locomotive(Site s) {
  s.Box({0, 0.5F, 0}, {2.8F, 0.6F, 10}, kHazard);
  Body(s, {{-4.6F, 1.1F}, {-4.6F, 2.6F}, {-4.1F, 3}, {4.6F, 3}, {4.6F, 1.1F}}, 2, kOrange);
  s.Box({0, 1.1F, 2.4F}, {2.7F, 1.7F, 2.6F}, kOrange);
  Cabin(s.At({0, 2.8F, 2.4F}), {2.7F, 1.1F, 2.6F}, {2.3F, 2.3F}, kCream);
  // The nose decals are placed by hand because the bonnet ends at 4.6, short of the frame's 5, and
  // is narrower than the cab.
  s.Decal(Motif::Vent, {0, 1.7F, -4.6F}, {1.5F, 1});
  s.Decal(Motif::CarNose, {0, 2.4F, -4.6F}, {1.6F, 0.3F});
  s.Pole({0, 3, -2}, 0.25F, 0.6F, kSoot, 6);
  Axles(s, 1.9F, 0.45F, {-3.4F, -2.2F, 2.2F, 3.4F});
  s.Collider(kZero, {2.6F, 3.2F, 10});
}

}  // namespace forge
