/*
 * Arranges a quay with a freighter alongside, a pair of matching cranes, and container stacks that
 * leave the middle open.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void Docks(Site s) {
  Sea(s);
  QuayEdge(s.Along(36, 40, -36, 40));
  Freighter(s.At(0, 47, 90), kNavy);
  QuayCrane(s.At(-21, 33), kRed);
  QuayCrane(s.At(23, 33), kRed);
  for (const float z : {29.0F, 37.0F}) Line(s.Along(-30, z, 30, z), kIron, 0.3F);
  // The 4.5 offset is half the 9 length, which puts one end of the gangplank at the tilt's pivot,
  // (6, 0, 34), instead of its middle.
  s.At({6, 0, 34}).Tilted(-33, 0).Box({0, 0, 4.5F}, {1.6F, 0.15F, 9}, kPlanks);
  ContainerRow(s.Along(-28, 14, -17, 14), 2);
  ContainerRow(s.Along(18, 14, 29, 14), 2);
  Containers(s.At(-10, 33, 75), 2);
  Containers(s.At(13, 32, -65), 2);
  Containers(s.At(-9, 21, 30), 1);
  Lorry(s.At(9, 20, -50), kOrange, kTeal, "NORDLINE");
  Forklift(s.At(-3.5F, 36, 100));
  BurningCar(s.At(-15, 26, 70));
  Each(s, Pallets, {{2, 37}, {15, 25}, {-4, 24}});
  Each(s, CableReel, {{9, 37}, {-14, 19}});
  Each(s, OilDrum, {{4, 27}, {-6, 29}});
  // Raised by 0.01 to keep the stripe out of the ground plane.
  s.Up(0.01F).Stripe(0, 15, {7, 3}, kHazard);
  Neglect(s, -16, 16, 16, 38);
  Manhole(s.At(0.5F, 33), "hatch");
  Lair(s.At(-10.4F, 35.8F), "west");
  Lair(s.At(13.8F, 34.8F), "east");
}

}  // namespace forge
