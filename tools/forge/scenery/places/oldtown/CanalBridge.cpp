/*
 * Carries a flagstone bridge over a canal that cuts across the plot, with townhouses on both banks
 * and a tower closing the view.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void CanalBridge(Site s) {
  s.Pave(-28, 16, 28, 26, kWater);
  // Reaches 2 past the water at each end, covering z = 14 to 28 against the canal's 16 to 26.
  s.Pave(-2, 14, 4, 28, kFlagstones);
  for (const float x : {-2.0F, 4.0F}) {
    Wall(s.Along(x, 15.5F, x, 26.5F), 0.6F, kSandstone);
    Lantern(s.At({x, 0.7F, 15.5F}));
    Lantern(s.At({x, 0.7F, 26.5F}));
  }
  // The railings stop 0.6 short of the parapets, at x = -2.6 and 4.6, to keep the bridge open.
  Railing(s.Along(-28, 15.7F, -2.6F, 15.7F), kIron);
  Railing(s.Along(4.6F, 15.7F, 28, 15.7F), kIron);
  QuayEdge(s.Along(-28, 26, -3, 26));
  QuayEdge(s.Along(5, 26, 28, 26));
  Townhouses(s.Along(-30, 33, -3, 33), {"", "BOOKS", "", "CAFE LUNA"});
  Townhouses(s.Along(5, 33, 30, 33), {"FLOWERS", "", "ANTIQUES"});
  Townhouses(s.Along(-22, 51, -2, 51));
  Townhouses(s.Along(4, 51, 24, 51));
  Tower(s.At(1, 52), {.width = 5.6F, .height = 17, .wall = kBrick});
  Townhouses(s.Along(-16, 0, -16, 13));
  Townhouses(s.Along(18, 13, 18, 0));
  Boat(s.At(-10, 22.5F, 85), kRed);
  Boat(s.At(14, 22, -95), kBlue);
  FairyLights(s.Along(-3, 34, 5, 34), 5);
  Each(s, Tree, {{-15, 29}, {12, 29}});
  Each(s, Parasol, {{-7, 30}, {8.4F, 12}});
  Each(s, Planter, {{-11, 14}, {11, 14.2F}});
  Each(s, Bin, {{-3, 13.2F}, {5.6F, 29}});
  Bench(s.At(-7.5F, 13.6F, 180));
  Neglect(s, -1.4F, 16, 3.4F, 48);
  // A separate area for the near bank, because the call above starts at z = 16.
  Neglect(s, -6, 7, 7, 14);
  Manhole(s.At(0.5F, 37), "drain");
  Lair(s.At(-7, 44, kFromLeft), "left");
  Lair(s.At(9, 44, kFromRight), "right");
}

}  // namespace forge
