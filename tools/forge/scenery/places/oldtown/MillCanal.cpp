/*
 * Runs a canal lengthwise through the plot, with a plank bridge across it, houses on both banks
 * and a windmill on grass at the far end.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void MillCanal(Site s) {
  s.Pave(-14, 10, -4, 60, kWater);
  s.Pave(-14, 34, -4, 38, kPlanks);
  s.Pave(-4, 50, 30, 60, kLawn);
  // Each bank is edged in two pieces, leaving z = 34 to 38 open for the bridge. The banks run in
  // opposite directions along z.
  QuayEdge(s.Along(-4, 60, -4, 38));
  QuayEdge(s.Along(-4, 34, -4, 10));
  QuayEdge(s.Along(-14, 10, -14, 34));
  QuayEdge(s.Along(-14, 38, -14, 60));
  for (const float z : {34.2F, 37.8F}) Railing(s.Along(-14, z, -4, z), kChalk);
  Windmill(s.At(4, 57, 15));
  Townhouses(s.Along(-20, 4, -20, 44), {"", "", "BOOKS", "", "BAKERY"});
  Townhouses(s.Along(-20, 48, -20, 60));
  Townhouses(s.Along(10, 46, 10, 10), {"", "FLOWERS", "", "CAFE LUNA"});
  Platform(s.At(-7, 3), {4, 4}, 6, kBark);
  // The y of 6 repeats the platform's height.
  s.At({-7, 6, 4.2F}).Name("hoist");
  Boat(s.At(-11.5F, 26, 4), kGreen);
  Boat(s.At(-6.5F, 47, 176), kRed);
  Sailboat(s.At(-11.5F, 52));
  Each(s, Tree, {{14, 54}, {22, 55}, {-17, 58}, {7.5F, 14}});
  Each(s, Lantern, {{-2.4F, 24}, {-2.4F, 41}, {-15.6F, 32}});
  Each(s, Crates, {{7.5F, 40}, {-18, 22}});
  Stall(s.At(7, 30, kFromRight));
  AnyCar(s.At(7, 22, 5));
  Each(s, Bin, {{8, 35}, {-18.6F, 41}});
  Neglect(s, -3, 14, 8, 50);
  Scatter(s, Tuft, 30, -3, 50, 12, 55);
  Manhole(s.At(2, 45), "drain");
  // Uses the gap between the left-hand rows, z = 44 to 48.
  Lair(s.At(-23, 46, kFromLeft), "farside");
  Lair(s.At(13, 48.4F, kFromRight), "mill");
}

}  // namespace forge
