/*
 * Assembles the harbour district: a table of named plot builders plus two callbacks, one dressing
 * the streets and one filling the lots around the rim.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {
namespace {

void Streets(Site s) {
  Pave(s, kAsphalt, kQuay, kQuay);
  Dashes(s.Along(-30, -5.9F, 30, -5.9F), kChalk);
  StreetLamp(s.At(-12, -1.5F));
  Pallets(s.At(s.Roll(10, 25), -1));
}

// The ground falls away by row. Rows above 1 are open water with a ship and a hill, row 1 is a
// shoreline with cranes, and lower rows are built-up land. The water and shore cases place things
// through lot, while the land case builds through s.
void Outskirts(Site lot, Site s, int row) {
  constexpr int kShoreRow = 1;
  lot.Pave(-36, -6, 36, 66, row > kShoreRow ? kWater : kQuay);
  if (row > kShoreRow) {
    Freighter(lot.At(lot.Roll(-8, 8), 26, lot.Roll(60, 120)), lot.Pick({kNavy, kRust, kGreen}));
    return Hill(lot.At({0, kWaterLevel, 70}), {44, 13, 16}, kSlate);
  }
  if (row == kShoreRow) {
    Sea(lot);
    Warehouses(lot.Along(-34, 4, 34, 4));
    for (const float x : {-22.0F, 22.0F}) QuayCrane(lot.At(x, 33), kOrange);
    return;
  }
  Warehouses(s.Along(-36, 0, 36, 0));
  StorageTank(s.At(-18, 24), 8, 14);
  Smokestack(s.At(6, 18), 30);
  Highrise(s.At(22, 30), 12);
}

}  // namespace

// Plot order matters: the last five builders are the ones that call Sea, and with five columns
// they make up the second row.
District Harbour() {
  return {.name = "Harbour",
          .origin = {200, 0, -400},
          .columns = 5,
          .plots = {{"FishMarket", FishMarket},
                    {"ContainerYard", ContainerYard},
                    {"RailYard", RailYard},
                    {"ColdStore", ColdStore},
                    {"TankFarm", TankFarm},
                    {"Shipyard", Shipyard},
                    {"CraneQuay", CraneQuay},
                    {"Docks", Docks},
                    {"Marina", Marina},
                    {"LighthouseMole", LighthouseMole}},
          .streets = Streets,
          .rim = Outskirts};
}

}  // namespace forge
