/*
 * Builds two paved yards side by side with a board fence between them. The left yard has the
 * house, the right one a row of garages, and each carries one named spot.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

// The survivors' yard: the lobby's figure stands before the house, and the chests are opened beside the garage.
void Safehouse(Site s) {
  s.Pave(-6, 0, 6, 20, kQuay);
  s.Pave(14, 0, 28, 16, kQuay);
  House(s.At(-3, 22), 9);
  Garage(s.At(4.4F, 20), 5);
  // The porch roof that House adds reaches 2.25 in front of the wall at z = 22, to 19.75, so the
  // sign at 19.7 hangs just clear of it. Move the two together.
  s.Sign("ALIVE INSIDE", {-3, 3.3F, 19.7F}, 4);
  Pickup(s.At(3.6F, 14.5F, 35), kRed);
  Sandbags(s.Along(-6, 13, -2, 14.5F));
  FireDrum(s.At(-1.8F, 11.6F));
  Supplies(s.At(-4, 11.5F));
  // Strung from the lantern at (-7, 16) to the street lamp at (7, 17).
  FairyLights(s.Along(-7, 16, 7, 17), 4.4F);
  StreetLamp(s.At(7, 17, kFromRight));
  Lantern(s.At(-7, 16));
  BoardFence(s.Along(-9, 2, -9, 24));
  BoardFence(s.Along(11, 24, 11, 8));
  Each(s, Tree, {{-11.5F, 21}, {9, 27}, {-15, 10}, {3, 33}, {-20, 36}, {18, 34}});
  Houses(s.Along(-19, 2, -19, 30));
  Houses(s.Along(30, 50, -30, 50));
  WaterTower(s.At(-8, 37));
  Verge(s, -9, 6, -6, 20);
  Verge(s, 6, 6, 11, 20);
  Scatter(s, Leaves, 10, -5, 6, 5, 18);
  Neglect(s, -5, 8, 5, 19);
  s.At(0, 8).Name("lobby");

  s.Along(15, 13, 27, 13).Bays(4, Garage);
  FairyLights(s.Along(15, 12.6F, 27, 12.6F), 3);
  Each(s, Supplies, {{16.5F, 11.4F}, {25.5F, 11.2F}});
  Crates(s.At(26.4F, 8));
  Pallets(s.At(15.6F, 8.4F));
  Tyres(s.At(18.6F, 12.2F));
  Scatter(s, Leaves, 8, 16, 4, 26, 12);
  s.At(21, 8).Name("chests");
}

}  // namespace forge
