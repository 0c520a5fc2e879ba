/*
 * Lays out a straight asphalt lane that ends at a three-storey cold store, with warehouse rows
 * facing each other across it. Placement goes through the Site passed in; Harbour() lists the
 * function in its plot table.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void ColdStore(Site s) {
  s.Pave(-8, -2, 8, 50, kAsphalt);
  Dashes(s.Along(0, 8, 0, 48), kChalk);
  Building(s.At(0, 51), {.width = 24,
                         .depth = 9,
                         .storeys = 3,
                         .wall = kChalk.On(Grain::Corrugated),
                         .trim = kBlue,
                         .window = Motif::Factory,
                         .door = Motif::Roller});
  s.Sign("COLD STORE", {0, 6.2F, 50.8F}, 9);
  LoadingDock(s.At(0, 48.9F), 12, "dock");
  Warehouses(s.Along(-9, 2, -9, 36), {"", "", "NORDLINE"});
  // Runs from high z to low, opposite to the row at x = -9, so both rows circle the lane in the
  // same sense.
  Warehouses(s.Along(9, 42, 9, 2), {"FISH MARKET"});
  PipeBridge(s.Along(-9, 39, 9, 39));
  Lorry(s.At(-6, 32, -14), kRed, kChalk, "NORDLINE");
  Forklift(s.At(5, 27, 60));
  Each(s, Pallets, {{6.4F, 33}, {-4, 22}, {7, 45}});
  Each(s, OilDrum, {{4, 21}, {-3.4F, 38}});
  Each(s, FishBoxes, {{2.8F, 18}, {-3, 26}});
  StreetLamp(s.At(7.6F, 30, kFromRight));
  Floodlight(s.At(-8, 46, -40));
  FireDrum(s.At(3.8F, 36));
  ContainerRow(s.Along(-28, 44, -15, 44));
  // side mirrors the x values, leaving a 2.6-wide gap between the two barriers.
  for (const float side : {-1.0F, 1.0F}) Sandbags(s.Along(side * 1.3F, 7.4F, side * 3.8F, 6.4F), 0.7F);
  Neglect(s, -7, 10, 7, 46);
  Ledge(s.At(1, 39), "pipes");
  Lair(s.At(-7.4F, 37), "lorry");
  Lair(s.At(12, 45, kFromRight), "corner");
}

}  // namespace forge
