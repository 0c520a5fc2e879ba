/*
 * Sets out a working quay: sea and quay edge first, then a freighter beyond the z = 40 edge and
 * cranes, containers and vehicles on the land side.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void CraneQuay(Site s) {
  Sea(s);
  QuayEdge(s.Along(36, 40, -36, 40));
  Platform(s.At(-26, 6, 58), {4, 4}, 8, kRed);
  // The marker's y equals the height of 8 given to Platform, so a change to one needs the same
  // change to the other.
  s.At({-25, 8, 6.7F}).Name("crane");
  Freighter(s.At(14, 47, -90), kRed.Shaded(0.8F));
  QuayCrane(s.At(10, 33), kTeal);
  JibCrane(s.At(-12, 35));
  Warehouses(s.Along(28, 26, 28, 2), {"PIER 9", "NORDLINE"});
  ContainerRow(s.Along(2, 4, 18, 4));
  Containers(s.At(21, 33, 10), 2);
  Containers(s.At(19, 18, 80), 2);
  Containers(s.At(-4, 33, 85), 1);
  for (const float z : {29.0F, 37.0F}) Line(s.Along(-30, z, 30, z), kIron, 0.3F);
  Dashes(s.Along(-26, 22, 26, 22), kChalk);
  Forklift(s.At(4, 16, 40));
  Van(s.At(-14, 26, 80), kOrange);
  BurningCar(s.At(11, 14, 30));
  Each(s, Pallets, {{-2, 28}, {14, 36}, {-6, 13}});
  Each(s, CableReel, {{1, 36}, {-9, 29}});
  Each(s, OilDrum, {{8, 19}, {0, 30}});
  Floodlight(s.At(24, 27, 60));
  Floodlight(s.At(-1, 12, 140));
  Neglect(s, -14, 14, 22, 36);
  Manhole(s.At(14, 26), "hatch");
  Lair(s.At(23.6F, 35), "stack");
  Lair(s.At(23.6F, 19.6F), "store");
}

}  // namespace forge
