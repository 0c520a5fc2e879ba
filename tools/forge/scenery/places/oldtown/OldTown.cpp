/*
 * Assembles the old town district from a table of ten plot builders, with callbacks that dress the
 * streets and fill the rim lots.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {
namespace {

void Streets(Site s) {
  Pave(s, kCobbles.Shaded(0.9F), kFlagstones, kCobbles);
  Each(s, Lantern, {{-14, -1.4F}, {14, -1.4F}, {31, 30}});
  AnyCar(s.At(s.Roll(10, 25), -3.4F, 90));
}

// Ignores the lot and the row, so rim lots differ only through the rolls made here. The round
// tower stays at x = 0 or below, on the wall's line, and the square tower at 5 or above, which
// keeps their centres apart.
void Outskirts(Site, Site s, int) {
  s.Pave(-36, -6, 36, 66, kCobbles);
  Townhouses(s.Along(-36, 0, 36, 0));
  Battlement(s.Along(-36, 26, 36, 26), 8);
  RoundTower(s.At(s.Roll(-30, 0), 26), 3.4F, 18);
  Tower(s.At(s.Roll(5, 30), 12), {.height = s.Roll(18, 26)});
}

}  // namespace

District OldTown() {
  return {.name = "OldTown",
          .origin = {-560, 0, 200},
          .columns = 5,
          .plots = {{"TownGate", TownGate},
                    {"Market", Market},
                    {"PalaceGarden", PalaceGarden},
                    {"OperaSquare", OperaSquare},
                    {"LanternLane", LanternLane},
                    {"CanalBridge", CanalBridge},
                    {"TramStop", TramStop},
                    {"Brewery", Brewery},
                    {"MillCanal", MillCanal},
                    {"Cathedral", Cathedral}},
          .streets = Streets,
          .rim = Outskirts};
}

}  // namespace forge
