/*
 * Builds a cobbled market square beside a rectangular harbour basin, closed at the far end by the
 * market hall. Shops line the left side, boats float in the basin and stalls stand between them.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void FishMarket(Site s) {
  s.Pave(-14, 0, 8, 44, kCobbles.Shaded(0.92F));
  s.Pave(8, 10, 26, 42, kWater);
  // The two quay edges trace the basin's sides at x = 8 and z = 42, so they must follow its Pave
  // rectangle if that changes.
  QuayEdge(s.Along(8, 10, 8, 42));
  QuayEdge(s.Along(8, 42, 26, 42));
  Building(s.At(-3, 45), {.width = 18,
                          .depth = 10,
                          .wall = kSky.On(Grain::Siding),
                          .roof = Roof::Gable,
                          .roofing = kTin,
                          .pitch = 0.5F,
                          .window = Motif::Factory,
                          .door = Motif::Roller});
  // The canopy repeats the hall's x of -3 and its width of 18, and the sign hangs at the same x,
  // so these move together with the Building.
  Canopy(s.At(-3, 43), {18, 4}, kBlue);
  s.Sign("FISH MARKET", {-3, 5.2F, 41.2F}, 9);
  Stores(s.Along(-11, 2, -11, 29), {"", "THE ANCHOR", "FISH MARKET"});
  Stores(s.Along(-11, 32, -11, 41));
  Warehouses(s.Along(9, 49, 30, 49), {"COLD STORE"});
  Boat(s.At(10.6F, 19, 3), kRed);
  Boat(s.At(11, 33, 184), kTeal);
  Boat(s.At(18, 38, 80), kYellow);
  Stall(s.At(-6.5F, 16, -70));
  Stall(s.At(-6.5F, 23, -80));
  Stall(s.At(5, 26, 75));
  Each(s, FishBoxes, {{4, 11.5F}, {-4.4F, 13}, {5.4F, 19}, {-5, 27}, {3, 38}});
  Each(s, Crates, {{5.6F, 15}, {-8, 36}});
  Each(s, OilDrum, {{3.6F, 14}, {-4, 20}});
  Lifebuoy(s.At(7, 13));
  StreetLamp(s.At(6.6F, 22, kFromRight));
  StreetLamp(s.At(-9, 30, kFromLeft));
  FairyLights(s.Along(-11, 21, 6.6F, 22), 5.6F);
  Van(s.At(4, 35, -50), kBlue);
  Neglect(s, -6, 7, 6, 40);
  Scatter(s, Puddle, 6, -4, 9, 5, 28);
  Ledge(s.At(-2, 41), "roof");
  Manhole(s.At(0, 27), "drain");
  Lair(s.At(-14, 30.5F, kFromLeft), "alley");
  Lair(s.At(5.6F, 38.4F), "van");
}

}  // namespace forge
