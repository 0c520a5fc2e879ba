/*
 * Builds a narrow asphalt lane through stacked containers, with a gantry across the middle and
 * hiding spots named "first" to "third" along its length.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void ContainerYard(Site s) {
  s.Pave(-4, -2, 4, 52, kAsphalt);
  for (const float x : {-3.6F, 3.6F}) Line(s.Along(x, 0, x, 50), kYellow);
  for (const float z : {12.0F, 23.0F, 36.0F}) {
    ContainerRow(s.Along(-16, z, -5, z));
    // Right-hand rows sit 3 further along than the left-hand ones, at z = 15, 26 and 39, so their
    // openings are staggered.
    ContainerRow(s.Along(6, z + 3, 17, z + 3));
  }
  ContainerRow(s.Along(-22, 53, 22, 53));
  ContainerRow(s.Along(-20, 10, -20, 46), 2);
  ContainerRow(s.Along(21, 46, 21, 10), 2);
  Gantry(s.At(0, 33.6F), 9.6F, 8.5F, kYellow);
  Containers(s.At({0.5F, 5, 33.6F}, 84), 1);
  // Both rods start 2.3 to either side of the hanging container's x of 0.5 and meet above it at y
  // = 8.6.
  for (const float x : {-1.8F, 2.8F}) s.Rod({x, 7.6F, 33.6F}, {0.5F, 8.6F, 33.6F}, 0.07F, kIron);
  Forklift(s.At(3.8F, 13.5F, 40));
  Pallets(s.At(-3.9F, 11));
  Pallets(s.At(4.4F, 24));
  CableReel(s.At(-3.6F, 27));
  Each(s, OilDrum, {{-3.6F, 20}, {4.6F, 38}});
  Each(s, TrafficCone, {{2.2F, 10}, {-2.6F, 15}, {2.8F, 30}});
  Floodlight(s.At(5, 22.6F, 40));
  Floodlight(s.At(-4.6F, 45, -30));
  Neglect(s, -4, 7, 5, 50);
  LoadingDock(s.At(3, 50.6F), 6, "ramp");
  OverWall(s.At(-1.6F, 47), "pipes", kRust.On(Grain::Siding));
  Lair(s.At(-8, 21, kFromLeft), "first");
  Lair(s.At(9, 35.6F, kFromRight), "second");
  Lair(s.At(-8.5F, 44, kFromLeft), "third");
}

}  // namespace forge
