/*
 * Builds a supermarket behind a large car park, with delivery lorries at both ends of the shop.
 * The parking rows and lamps repeat in a loop for two values of z, and the vehicles and sandbags
 * are placed by hand over them.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void Supermarket(Site s) {
  s.Pave(-30, 0, 30, 46, kAsphalt);
  s.Pave(-30, 44, 30, 60, kPavement);
  Building(s.At(0, 49), {.width = 36,
                         .depth = 10,
                         .wall = kCream.On(Grain::Concrete),
                         .trim = kBlue,
                         .window = Motif::Factory,
                         .shop = "PHARMACY",
                         .awning = kBlue});
  // The sign that Building hangs for a shop is at most 4.6 wide however long the front is, so this
  // 36-wide building gets its large name board separately.
  Signboard(s.At({0, 6.6F, 49.6F}), "MEGA MART", 15, 0.3F);
  for (const float z : {21.0F, 35.0F}) {
    Parking(s.Along(-22, z, -5, z), 0.55F);
    Parking(s.Along(5, z, 22, z), 0.55F);
    // The lamps on the two sides of the middle lane take opposite turns; z + 2 puts them at 23 and
    // 37.
    for (const float x : {-4.2F, 4.2F}) StreetLamp(s.At(x, z + 2, x < 0 ? kFromLeft : kFromRight));
  }
  Dashes(s.Along(0, 0, 0, 40), kYellow);
  Zebra(s.Along(-4, 42.4F, 4, 42.4F));
  Lorry(s.At(-23.5F, 47, 60), kBlue, kChalk, "MEGA MART");
  Lorry(s.At(23, 47, -70), kRed, kChalk, "MEGA MART");
  Bus(s.At(-9, 11, 80), kTeal);
  Ambulance(s.At(9, 11, -60));
  BurningCar(s.At(10, 30.5F, 80));
  OverturnedCar(s.At(-13, 31, 60), kYellow);
  // The stretch is given relative to the turned-out site, so the two barriers cover x = -6.5 to
  // -3.5 and 3.5 to 6.5.
  for (const float x : {-5.0F, 5.0F}) Sandbags(s.At(x, 15).Along(-1.5F, 0, 1.5F, 0));
  Each(s, Tree, {{-27, 14}, {-27, 26}, {-27, 37}, {27, 16}, {27, 27}, {27, 38}, {-25, 56}, {25, 56}});
  Each(s, Planter, {{-12, 46}, {-6, 46}, {6, 46}, {12, 46}});
  Each(s, Bin, {{-8.5F, 46}, {9, 46}});
  Neglect(s, -18, 16, 18, 44);
  Manhole(s.At(-9, 42.5F), "west");
  Manhole(s.At(12, 42.5F), "east");
  Manhole(s.At(0, 38), "aisle");
  Lair(s.At(-23, 51), "dock");
  Lair(s.At(23, 51), "ramp");
}

}  // namespace forge
