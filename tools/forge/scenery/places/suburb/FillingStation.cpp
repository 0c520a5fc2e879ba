/*
 * Lays out a filling station with pumps under a canopy, a shop and garages behind, and houses and
 * stores around the edge.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void FillingStation(Site s) {
  s.Pave(-20, 0, 22, 48, kAsphalt);
  s.Pave(-12, 20, 8, 32, kQuay);
  Canopy(s.At(-2, 26), {16, 8}, kRed);
  for (const float x : {-7.5F, -0.5F, 3.5F}) FuelPump(s.At(x, 26));
  Building(s.At(-5, 38),
           {.width = 15, .storeys = 1, .wall = kChalk.On(Grain::Brick), .trim = kRed, .shop = "VOLT FUEL"});
  for (const float x : {8.5F, 12.5F}) Garage(s.At(x, 39), 4);
  Signboard(s.At(8.5F, 25, 15), "VOLT FUEL", 6, 5.5F);
  Tanker(s.At(12, 29, 35), kRed);
  Stores(s.Along(-19, 6, -19, 42), {"", "LAUNDRY", "", "PIZZA"});
  // Runs from z = 44 down to 8 so that the houses on the right face the forecourt; the stores on
  // the left run upwards for the same reason.
  Houses(s.Along(22, 44, 22, 8));
  Houses(s.Along(-24, 52, 24, 52));
  Hedge(s.Along(19, 8, 19, 40));
  Each(s, Tree, {{-16, 47}, {4, 49}, {17, 45}, {17, 17}});
  Each(s, Tyres, {{6.2F, 37.6F}, {5.6F, 13}, {6.4F, 13.4F}});
  Each(s, OilDrum, {{4.6F, 14.2F}, {-9.5F, 21}});
  Each(s, TrafficCone, {{-2, 11}, {-3.4F, 12.5F}, {2.9F, 9.6F}});
  Pickup(s.At(-6.5F, 17, 20), kTeal);
  Van(s.At(-12.5F, 31, 70), kCream);
  StreetLamp(s.At(-9.5F, 20, kFromLeft));
  SkidMarks(s.At(-5.4F, 15, -25));
  Dashes(s.Along(-1, 0, -1, 20), kChalk);
  s.At(1.5F, 20).Stain(2.2F, kIron);
  Neglect(s, -12, 7, 14, 36);
  Manhole(s.At(6, 24), "drain");
  // The z of 22 is the canopy's 26 less half its depth of 8, so a change to the canopy's place or
  // size needs a new ledge position.
  Ledge(s.At(-3.5F, 22), "canopy");
  Lair(s.At(-13.6F, 33.4F), "van");
  Lair(s.At(13.8F, 33.5F), "tanker");
}

}  // namespace forge
