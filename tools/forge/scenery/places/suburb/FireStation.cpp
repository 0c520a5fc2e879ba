/*
 * Builds a fire station on the left of a road that meets a wider cross street at its far end. Shop
 * rows fill the rest of both sides, and wrecks and roadblocks break up the road between them.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void FireStation(Site s) {
  Road(s.Along(0, -2, 0, 44), 12);
  s.Pave(-30, 42, 30, 50, kAsphalt);
  s.Pave(-12, 18, -6, 36, kQuay);
  Building(s.At(-11, 27, kFromLeft),
           {.width = 18, .depth = 10, .trim = kCream, .window = Motif::Leaded, .door = Motif::Roller});
  // Hangs two large red doors over the front that Building has already drawn, standing a little
  // proud of the wall at x = -11. At 5 wide they cover z = 19.5 to 24.5 and 29.5 to 34.5, inside
  // the 18 to 36 frontage.
  for (const float z : {22.0F, 32.0F})
    s.At(-10.9F, z, kFromLeft).Decal(Motif::Roller, {0, 1.4F, -0.2F}, {5, 2.8F}, Cut::Square, kRed);
  Signboard(s.At({-10.5F, 6.6F, 27}, -60), "FIRE STATION 7", 8, 0.3F);
  Tower(s.At(-14, 37), {.width = 4, .height = 13, .spire = 2, .wall = kBrick, .roofing = kSlates});
  Stores(s.Along(-8.5F, 0, -8.5F, 17), {"", "HARDWARE"});
  Stores(s.Along(8.5F, 40, 8.5F, 22), {"PIZZA", "PHARMACY"});
  // Starts at z = 18, leaving 4 free after the row that ends at 22; the "alley" lair stands in
  // that opening.
  Stores(s.Along(8.5F, 18, 8.5F, 0), {"LAUNDRY"});
  Stores(s.Along(-27, 52, 27, 52), {"", "", "BOOKS", "MEGA MART"});
  FireEngine(s.At(-6, 24, -65));
  TrafficLight(s.At(6.6F, 40));
  Zebra(s.Along(-5.5F, 41, 5.5F, 41));
  StreetLamp(s.At(6.6F, 24, kFromRight));
  StreetLamp(s.At(-6.6F, 16, kFromLeft));
  Roadblock(s.At(-5.2F, 11, 10));
  Roadblock(s.At(5.6F, 11.5F, -12));
  BurningCar(s.At(4.4F, 36, -25));
  BusShelter(s.At(7.2F, 30, kFromRight));
  Each(s, Tree, {{-24, 10}, {23, 12}, {24, 32}});
  Each(s, Bin, {{6.8F, 15}, {-7, 13}});
  Each(s, TrafficCone, {{3.2F, 10}, {-3, 12}, {-2.5F, 21}});
  Neglect(s, -6, 7, 6, 46);
  OverCar(s.At(-1.5F, 35), "car");
  Manhole(s.At(2, 27), "drain");
  Lair(s.At(11, 20, kFromRight), "alley");
  Lair(s.At(-7.4F, 26.8F), "engine");
  Lair(s.At(11.5F, 43, kFromRight), "junction");
}

}  // namespace forge
