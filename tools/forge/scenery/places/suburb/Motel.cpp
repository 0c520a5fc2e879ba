/*
 * Builds a motel court: two room wings at the back and left, a laundry on the right, a pool and
 * parked cars in the middle. One design serves both wings, and their canopies and railings are
 * added in a second loop.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void Motel(Site s) {
  s.Pave(-20, 10, 20, 50, kAsphalt);
  s.Pave(4, 26, 18, 38, kPavement);
  s.Stripe(11, 32, {10, 8}, kWater.Shaded(1.7F));
  // Each pass lays one long and one short kerb; the copy turned by 180 degrees supplies the two
  // opposite sides, which closes the rim around the 10 by 8 pool.
  for (const Site& half : {s.At(11, 32), s.At(11, 32, 180)}) {
    Kerb(half.Along(-5, -4, 5, -4));
    Kerb(half.Along(5, -4, 5, 4));
  }
  s.Collider({11, 0, 32}, {10, 0.5F, 8});
  Blood(s.At({9, 0.02F, 31}));
  const Design rooms{.width = 30,
                     .depth = 7,
                     .wall = kRose.On(Grain::Plaster),
                     .roof = Roof::Hip,
                     .roofing = kTeal.On(Grain::Shingles),
                     .pitch = 0.5F};
  Building(s.At(0, 53), rooms);
  Building(s.At(-22, 32, kFromLeft), rooms);
  // These sites stand 1 in front of the two wings' fronts, at z = 53 and x = -22, so they must
  // move with the buildings above.
  for (const Site& wing : {s.At(0, 52), s.At(-21, 32, kFromLeft)}) {
    Canopy(wing, {30, 2}, kTeal);
    Railing(wing.Up(4).Along(-15, -0.9F, 15, -0.9F), kChalk);
  }
  Building(
      s.At(22, 40, kFromRight),
      {.width = 12, .storeys = 1, .wall = kRose.On(Grain::Plaster), .trim = kTeal, .shop = "LAUNDRY", .awning = kTeal});
  Signboard(s.At(14, 45, 20), "STARLITE MOTEL", 10, 6.5F);
  // Turned to face the court, so its body reaches from z = 8 back towards the plot's entrance, and
  // the "roof" spot at z = 7 lies above it.
  Building(s.At(2, 8, 180), {.width = 12, .wall = kDarkBrick});
  s.At({2, 6.6F, 7}).Name("roof");
  Parking(s.Along(-13, 22, -13, 42), 0.6F);
  Parking(s.Along(-12, 45, -3, 45), 0.7F);
  Each(s, Parasol, {{5, 37}, {17, 27}, {17, 37}});
  Railing(s.Along(4.2F, 26.2F, 17.8F, 26.2F), kChalk);
  Van(s.At(8, 46, 75), kOrange);
  BurningCar(s.At(-7, 30, 30));
  Each(s, Tree, {{23, 26}, {24, 53}, {-22, 54}, {22, 14}, {-16, 12}});
  Each(s, Bin, {{-6, 41}, {3, 24}});
  Each(s, Luggage, {{-2, 36}, {1, 44}});
  StreetLamp(s.At(3.4F, 32, kFromRight));
  Neglect(s, -12, 20, 4, 50);
  Ledge(s.At(2.5F, 51), "gallery");
  Manhole(s.At(-9, 42), "drain");
  Lair(s.At(-17.5F, 56), "laundry");
  Lair(s.At(17, 58), "office");
}

}  // namespace forge
