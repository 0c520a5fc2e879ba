/*
 * Builds floating craft and an aeroplane, with the nose at -Z. A hull stands on its keel, so the
 * callers first sink their site a little under the water level, then set masts and deckhouses at
 * the height they gave the hull; the two must change together. A boat's random tilt goes into that
 * site, so the whole craft leans as one.
 */
#include "scenery/props/Port.h"
#include "scenery/props/Vehicles.h"

// Boats, ships and the aeroplane.
namespace forge {
namespace {

// Nine points from the bow round the right side and the stern to the left. Order and count are the
// same at every height, so Skin can join two rings point by point. Less fullness narrows the beam
// and draws the bow back, while the stern stays: at 0.6 the bow is at 0.84 of its full reach.
std::vector<Vec3> Waterline(Vec3 size, float y, float fullness) {
  const float x = size.x / 2 * fullness, z = size.z / 2;
  return {{0, y, -z * (0.6F + 0.4F * fullness)},
          {x * 0.7F, y, -z * 0.65F},
          {x, y, -z * 0.3F},
          {x, y, z * 0.75F},
          {x * 0.7F, y, z},
          {-x * 0.7F, y, z},
          {-x, y, z * 0.75F},
          {-x, y, -z * 0.3F},
          {-x * 0.7F, y, -z * 0.65F}};
}

void Deckhouse(Site s, Vec3 size) {
  s.Box(kZero, size, kChalk);
  s.Box({0, size.y, 0}, {size.x + 0.4F, 0.15F, size.z + 0.4F}, kSlate);
  for (int side = 0; side < 4; ++side) {
    // Odd sides run along Z, so width and depth change places in the turned frame.
    const Vec2 half = (side % 2 == 0 ? Vec2(size.x, size.z) : Vec2(size.z, size.x)) / 2.0F;
    s.Turned(float(side) * 90).Along(-half.x, -half.y, half.x, -half.y).Bays(1.5F, [&](Site bay, float) {
      bay.Decal(s.Chance(0.3F) ? Motif::FactoryLit : Motif::Glass, {0, size.y - 0.7F, 0}, {0.9F, 0.7F});
    });
  }
}

}  // namespace

void Hull(Site s, Vec3 size, Paint paint) {
  const auto strake = [&](float from, float to, Paint color) {
    // The square root flares the hull fast near the keel: 0.6 at the bottom, 0.82 at a share of
    // 0.3, 1 at the deck. Neighbouring strakes share a ring, so no seam opens.
    const auto ring = [&](float share) { return Waterline(size, size.y * share, 0.6F + 0.4F * std::sqrt(share)); };
    s.Add(Skin({ring(from), ring(to)}, {.capStart = from == 0, .capEnd = false, .creaseDegrees = 35}), color);
  };
  strake(0, 0.3F, kRust.Shaded(0.85F));
  strake(0.3F, 0.88F, paint);
  strake(0.88F, 1, kChalk);
  s.Face(Waterline(size, size.y, 1), kWood.Shaded(0.8F));
  // Shorter than the hull and shifted towards the stern, because the bow is narrow.
  s.Collider({0, 0, size.z * 0.08F}, size * Vec3(0.8F, 1, 0.8F));
}

void Boat(Site site, Paint paint) {
  const Site s = site.Up(kWaterLevel - 0.15F).Tilted(0, site.Roll(-3, 3));
  Hull(s, {3.2F, 1.7F, 9}, paint);
  Deckhouse(s.At({0, 1.7F, 1.6F}), {2, 1.9F, 2.4F});
  s.Rod({0, 1.7F, -1.2F}, {0, 6.5F, -1.2F}, 0.14F, kWood);
  s.Rod({0, 2.6F, -1.2F}, {0, 5, -3.8F}, 0.09F, kWood);
  s.Near().Rod({0, 6.4F, -1.2F}, {0, 3.7F, 2.5F}, 0.04F, kIron);
  s.Near().Blob({0, 1.8F, -2.2F}, {0.8F, 0.4F, 0.8F}, kOrange, 5);
}

void Sailboat(Site site) {
  const Site s = site.Up(kWaterLevel - 0.15F).Tilted(0, site.Roll(-5, 5));
  Hull(s, {2.5F, 1.2F, 7.5F}, s.Pick({kChalk, kNavy, kSky}));
  s.Taper({0, 1.2F, 0.6F}, {1.6F, 0.55F, 3}, {1.3F, 2.2F}, kChalk);
  s.Rod({0, 1.2F, -0.8F}, {0, 10, -0.8F}, 0.12F, kSteel);
  s.Rod({0, 2.4F, -0.8F}, {1, 2.4F, 3}, 0.1F, kSteel);
  s.Add(Mesh().AddFace({{0, 2.5F, -0.7F}, {0, 9.7F, -0.75F}, {1, 2.5F, 2.9F}}).TwoSided(),
        s.Pick({kChalk, kCream, kRed}));
  s.Near().Rod({0, 9.8F, -0.8F}, {0, 1.2F, -3.6F}, 0.04F, kIron);
}

void Freighter(Site site, Paint paint) {
  const Site s = site.Up(kWaterLevel - 0.3F), deck = s.Up(6.5F);
  Hull(s, {11, 6.5F, 50}, paint);
  // A storey is 2.45 of wall and 0.15 of roof, hence 2.6 a level; the funnel starts at 3 x 2.6 =
  // 7.8.
  for (float level = 0; level < 3; ++level) Deckhouse(deck.At({0, level * 2.6F, 17}), {9.5F - level, 2.45F, 8 - level});
  deck.At({0, 7.8F, 18.5F}).Lathe({{1.3F, 0}, {1.2F, 2.6F}}, kRed);
  deck.At({0, 10.4F, 18.5F}).Lathe({{1.2F, 0}, {1.1F, 0.9F}, {0, 0.9F}}, kSoot);
  deck.Rod({0, 0, -18}, {0, 8, -18}, 0.3F, kChalk);
  for (float z = -10; z < 10; z += 6.3F) {
    for (const float x : {-2.6F, 0.0F, 2.6F}) Containers(deck.At(x, z), s.Pick({1, 2, 2}));
  }
  for (const float side : {-1.0F, 1.0F}) s.At({side * 5.55F, 4.3F, 2}, -side * 90).Sign("NORDLINE", kZero, 9);
}

void Transporter(Site s) {
  // Stations are a centre and half sizes. The centre rises towards the tail, which lifts the
  // underside from 0.6 to 3.8.
  s.Add(LoftZ({{{0, 2, -12}, {0.3F, 0.3F}},
               {{0, 2.2F, -10.6F}, {1.4F, 1.3F}},
               {{0, 2.6F, -8}, {2, 2}},
               {{0, 2.6F, 4}, {2, 2}},
               {{0, 4.2F, 12}, {0.5F, 0.4F}}},
              10),
        kOlive, 0.7F);
  s.Add(ExtrudeSide({{7.5F, 4.3F}, {10.5F, 9.5F}, {12, 9.5F}, {12, 4.3F}}, 0.35F), kOlive);
  s.Up(4.3F).Add(ExtrudeUp({{0, -3.2F}, {14, -1.6F}, {14, 0.2F}, {0, 1}, {-14, 0.2F}, {-14, -1.6F}}, 0.4F), kOlive);
  s.Up(4.3F).Add(ExtrudeUp({{0, 9}, {5, 10.8F}, {5, 12}, {-5, 12}, {-5, 10.8F}}, 0.25F), kOlive);
  s.Taper({0, 3.3F, -9.3F}, {2.3F, 0.75F, 2.4F}, {1.7F, 0.9F}, kNavy);
  for (const float x : {-8.5F, -4.5F, 4.5F, 8.5F}) {
    const Site engine = s.At({x, 4, 0}).Tilted(-90, 0);
    engine.Lathe({{0, 0}, {0.65F, 1.5F}, {0.6F, 3.8F}, {0, 4.6F}}, kSlate, 7);
    // The heading depends on x, so no two propellers stand alike; the second blade crosses the
    // first at 90 degrees.
    for (const float yaw : {x * 9, x * 9 + 90}) engine.At({0, 4.1F, 0}, yaw).Box(kZero, {3.6F, 0.06F, 0.25F}, kSoot);
  }
  for (const float side : {-1.0F, 1.0F}) {
    s.Taper({side * 1.9F, 0, 0}, {0.7F, 1.7F, 3}, {1.2F, 5}, kIron);
    s.At({side * 2, 2.6F, -5}, -side * 90).Decal(Motif::Star, kZero, Vec2(1.3F), Cut::Round);
  }
  s.Collider({0, 0, -2}, {4, 4.4F, 18});
}

}  // namespace forge
