/*
 * Builds landmarks from primitives placed relative to a Site, with y as the height above it and -Z
 * as its front. The functions return nothing, so their result is what they add to the site.
 * Lattice is the shared piece: WaterTower and Platform stand on it, and Platform also takes its
 * rails and ladder from elsewhere. Turned, Up and At give a new Site and leave the first as it
 * was, which is how one part is repeated around the middle.
 */
#include "scenery/props/Landmarks.h"

#include "scenery/props/Clutter.h"
#include "scenery/props/Entrances.h"
#include "scenery/props/Street.h"

namespace forge {

// Draws one side and turns it four times. A side owns only its right-hand leg, so no leg is drawn
// twice. A tier is at least 4 m high, except that anything lower still gets one: the water tower's
// 13 m make 3 tiers of 4.33 m.
void Lattice(Site s, float foot, float head, float height, Paint paint) {
  const int tiers = std::max(1, int(height / 4));
  // Gives the end of a tier on the left (-1) or right (1) leg. With foot 3.6, head 2.4 and 3
  // tiers, the top of the first tier has a reach of 3.2.
  const auto corner = [&](int tier, float side) {
    const float t = float(tier) / float(tiers), reach = glm::mix(foot, head, t);
    return Vec3(side * reach, height * t, -reach);
  };
  for (float yaw = 0; yaw < 360; yaw += 90) {
    const Site side = s.Turned(yaw);
    side.Rod(corner(0, 1), corner(tiers, 1), 0.14F + height * 0.008F, paint);
    for (int tier = 0; tier < tiers; ++tier) {
      side.Rod(corner(tier, -1), corner(tier + 1, 1), 0.095F, paint);
      side.Rod(corner(tier + 1, -1), corner(tier + 1, 1), 0.095F, paint);
    }
    // Only the foot of each leg gets a collider, 2 m high, so the space between the legs stays
    // open.
    side.Collider(corner(0, 1), {0.3F, 2, 0.3F});
  }
}

// The legs form a square fitted to the shorter side: a floor of 6 by 4 puts the feet 2.3 m out and
// the heads 1.8 m. They end 0.2 m below `height`, where the planks begin, so that the walking
// surface is exactly at `height`. The +Z edge gets no rail.
void Platform(Site s, Vec2 size, float height, Paint paint) {
  const Vec2 h = size / 2.0F;
  const Site deck = s.Up(height);
  const float reach = std::min(h.x, h.y);
  Lattice(s, reach + 0.3F, reach - 0.2F, height - 0.2F, paint);
  deck.Block({0, -0.2F, 0}, {size.x, 0.2F, size.y}, kPlanks);
  for (const Site& half : {deck, deck.Turned(180)}) Railing(half.Along(h.x, -h.y, h.x, h.y), paint);
  Railing(deck.Along(-h.x, -h.y, h.x, -h.y), paint);
  Ladder(s.At(0, -h.y - 0.1F), height, paint);
}

void WaterTower(Site s) {
  Lattice(s, 3.6F, 2.4F, 13, kSteel);
  s.Pole(kZero, 0.35F, 13, kGrey);
  s.Lathe({{0, 12}, {3, 12.8F}, {4.2F, 14}, {4.2F, 18}}, kMint, 12);
  // The roof starts 0.1 m below the rim of the tank, so the two overlap and leave no gap.
  s.Lathe({{4.2F, 17.9F}, {4.6F, 17.9F}, {0, 20.2F}}, kRed, 12);
  s.Box({0, 15.3F, -3.5F}, {6.1F, 1.4F, 1.5F}, kIron);
  s.Sign("VISIT VARNHOLT", {0, 16, -4.25F}, 6);
  s.Collider({0, 13, 0}, {7, 5, 7});
}

// The columns stand 1 m in from either end, so `size.x` has to be more than 2. The coloured band
// is 0.06 m larger than the slab and so lies 3 cm proud of its faces instead of sharing their
// plane.
void Canopy(Site s, Vec2 size, Paint band) {
  s.Block({0, kLedgeHeight - 0.5F, 0}, {size.x, 0.5F, size.y}, kChalk);
  s.Walls({0, kLedgeHeight - 0.4F, 0}, {size.x + 0.06F, 0.26F, size.y + 0.06F}, band.Lit(0.6F));
  s.Along(1 - size.x / 2, 0, size.x / 2 - 1, 0).Posts(6, [](Site column) {
    column.Block(kZero, {0.35F, 3.5F, 0.35F}, kChalk);
    column.Box({0, 3.42F, -1.2F}, {1.2F, 0.08F, 0.6F}, Paint{kLamplight}.Lit());
    column.Light({0, 2, -1}, 5.5F, kLamplight);
  });
}

void FuelPump(Site s) {
  s.Box(kZero, {1.8F, 0.18F, 1.1F}, kHazard);
  s.Block({0, 0.18F, 0}, {0.85F, 1.5F, 0.5F}, kRed);
  s.Decal(Motif::Pump, {0, 1, -0.25F}, {0.72F, 1.2F});
  s.Near().Add(Tube({{0.42F, 1.4F, 0}, {0.7F, 0.9F, 0}, {0.6F, 0.4F, -0.1F}, {0.45F, 0.9F, -0.15F}}, 0.035F, 3), kSoot);
}

void Bleachers(Site s, float width) {
  for (float row = 0; row < 5; ++row) {
    // Each row is a solid step from the ground up, 0.5 m higher than the last. The fifth is 2.5 m
    // high and ends at z 4.05, which is why the railing stands at that height and at z 4.
    s.Block({0, 0, row * 0.9F}, {width, 0.5F + row * 0.5F, 0.9F}, kConcrete);
    s.Box({0, 0.5F + row * 0.5F, row * 0.9F - 0.15F}, {width - 0.6F, 0.1F, 0.45F}, int(row) % 2 == 0 ? kBlue : kYellow);
  }
  Railing(s.Up(2.5F).Along(-width / 2, 4, width / 2, 4), kSteel);
}

void Bandstand(Site s) {
  s.Lathe({{4.4F, 0}, {4.4F, 0.9F}, {0, 0.9F}}, kBrick);
  s.Lathe({{0, 4.2F}, {4.9F, 3.9F}, {4.9F, 4.15F}}, kChalk);
  s.Add(Lathe({{4.9F, 4.15F}, {2.2F, 5.3F}, {0.5F, 6.9F}, {0, 8}}, 8).Faceted(), kCopper);
  // Eight columns stand at 22.5 degrees and then every 45. The lights are turned by another half
  // step, so a strand spans the gap between two columns and its ends come close to those of its
  // neighbours.
  for (float yaw = 22.5F; yaw < 360; yaw += 45) {
    s.Turned(yaw).Pole({0, 0.9F, -4}, 0.13F, 3.1F, kChalk);
    FairyLights(s.Turned(yaw + 22.5F).Along(-1.8F, -4.4F, 1.8F, -4.4F), 3.85F);
  }
  s.Light({0, 2.6F, 0}, 8, kLamplight);
  // Two squares at 45 degrees stand in for the round floor. Their corners reach 4.38 m, just
  // within its radius of 4.4.
  for (const float yaw : {0.0F, 45.0F}) s.Turned(yaw).Collider(kZero, {6.2F, 0.9F, 6.2F});
}

void Swing(Site s) {
  s.Rod({-2, 2.5F, 0}, {2, 2.5F, 0}, 0.11F, kYellow);
  for (const float side : {-1.0F, 1.0F}) {
    for (const float z : {-1.0F, 1.0F}) s.Rod({side * 2.2F, 0, z}, {side * 2, 2.5F, 0}, 0.1F, kRed);
    // The chains at 0.6 and 1.1 are centred on 0.85, the middle of the seat.
    for (const float x : {0.6F, 1.1F}) s.Near().Rod({side * x, 0.55F, 0}, {side * x, 2.5F, 0}, 0.03F, kIron);
    s.Near().Box({side * 0.85F, 0.5F, 0}, {0.6F, 0.06F, 0.25F}, kBlue);
  }
}

void Grave(Site site) {
  // `stone` is made from `s`, so it has to come second. Only the stone leans; the mound is laid on
  // `s` and stays level.
  const Site s = site.Turned(site.Roll(-9, 9)), stone = s.Tilted(s.Roll(-9, 9), s.Roll(-6, 6));
  const Paint paint = kGrey.Shaded(s.Roll(0.9F, 1.25F));
  s.Near().Taper({0, 0, -1}, {0.9F, 0.14F, 1.7F}, {0.6F, 1.4F}, kBark.On(Grain::Dirt));
  // About two in three get a slab with cut corners and return here. The rest get the cross below.
  if (s.Chance(0.65F))
    return stone.Add(
        Extrude({{-0.38F, 0}, {-0.38F, 0.75F}, {-0.2F, 0.98F}, {0.2F, 0.98F}, {0.38F, 0.75F}, {0.38F, 0}}, 0.18F),
        paint);
  stone.Box(kZero, {0.2F, 1.4F, 0.16F}, paint);
  stone.Box({0, 0.88F, 0}, {0.75F, 0.2F, 0.15F}, paint);
}

void Crypt(Site s) {
  // The block is 5 m deep and centred at z 2.5, which puts its front wall on z 0, where the door
  // is drawn.
  s.Block({0, 0, 2.5F}, {4.4F, 3, 5}, kGranite);
  PitchedRoof(s.At({0, 3, 2.5F}), {4.4F, 5}, 1.3F, {.wall = kGranite, .trim = kGrey});
  s.Decal(Motif::Doorway, {0, 1.2F, 0}, {1.6F, 2.4F}, Cut::Arch);
  for (const float x : {-1.7F, 1.7F}) s.Pole({x, 0, -0.25F}, 0.22F, 3, kSteel, 6);
  s.Light({0, 1, -1.2F}, 4.5F, Hex(0x9dffb8));
}

void Statue(Site s) {
  s.Block(kZero, {2.2F, 0.5F, 2.2F}, kGranite);
  s.Block({0, 0.5F, 0}, {1.3F, 1.8F, 1.3F}, kSandstone);
  // The plinth is 0.5 + 1.8 m high, so the figure starts at 2.3. Change these together.
  const Site figure = s.Up(2.3F);
  figure.Add(LoftY({{kZero, {0.55F, 0.45F}},
                    {{0, 1.2F, 0}, {0.3F, 0.25F}},
                    {{0, 1.85F, 0}, {0.45F, 0.28F}},
                    {{0, 2.05F, 0}, {0.12F, 0.12F}}},
                   7),
             kCopper, 0.7F);
  figure.Blob({0, 2.25F, 0}, {0.19F, 0.23F, 0.2F}, kCopper, 6);
  figure.Add(Tube({{0.4F, 1.85F, 0}, {0.75F, 2.15F, -0.1F}, {0.8F, 2.7F, -0.2F}}, {0.13F, 0.08F}, 5), kCopper);
  figure.Add(Tube({{-0.4F, 1.85F, 0}, {-0.65F, 1.4F, 0}, {-0.3F, 1.15F, -0.2F}}, {0.13F, 0.08F}, 5), kCopper);
  figure.Rod({0.8F, 2.6F, -0.2F}, {0.9F, 3.8F, -0.3F}, 0.06F, kGold);
}

void Fountain(Site s) {
  s.Lathe({{3, 0}, {3, 0.7F}, {2.6F, 0.7F}, {2.6F, 0.45F}}, kSandstone, 10);
  // The water is 5 cm above the basin's floor at the inner wall. Its radius of 2.7 runs into the
  // wall, which begins at 2.6, so no edge shows.
  s.Lathe({{2.7F, 0.5F}, {0, 0.5F}}, kWater.Plain().Shaded(1.3F), 10);
  s.Lathe({{0.6F, 0.4F}, {0.3F, 1.5F}, {1.4F, 2}, {0.25F, 2}, {0.18F, 2.9F}, {0.7F, 3.2F}, {0.12F, 3.2F}, {0, 4}},
          kSandstone.Plain());
  for (const float yaw : {0.0F, 45.0F}) s.Turned(yaw).Collider(kZero, {4.4F, 0.7F, 4.4F});
}

void Windmill(Site s) {
  s.Lathe({{4.2F, 0}, {3.7F, 4.5F}}, kBrick);
  s.Lathe({{3.7F, 4.3F}, {5.2F, 4.5F}, {5.2F, 4.7F}, {3.5F, 4.7F}}, kBark);
  s.Lathe({{3.5F, 4.7F}, {2.2F, 13}}, kCream.On(Grain::Shingles));
  s.Lathe({{2.6F, 12.9F}, {2, 14.6F}, {0, 15.6F}}, kSlate);
  s.Decal(Motif::OldDoor, {0, 1.3F, -3.9F}, {1.6F, 2.6F}, Cut::Arch);
  s.Decal(Motif::LeadedLit, {0, 7.5F, -3}, {1, 1.3F});
  s.Rod({0, 13.5F, -1}, {0, 13.5F, -3.9F}, 0.5F, kBark);
  // Starts at 25 degrees so that no sail stands upright. The lowest spar then ends about 5.3 m
  // above the ground.
  for (float roll = 25; roll < 360; roll += 90) {
    const Site sail = s.At({0, 13.5F, -3.7F}).Tilted(0, roll);
    sail.Rod(kZero, {0, 9, 0}, 0.22F, kBark);
    // The cloth spans x 0.1 to 1.8, so it hangs on one side of its spar.
    sail.Box({0.95F, 2, 0}, {1.7F, 7, 0.06F}, kChalk.On(Grain::Paving));
  }
  s.Collider(kZero, {6.4F, 12, 6.4F});
}

}  // namespace forge
