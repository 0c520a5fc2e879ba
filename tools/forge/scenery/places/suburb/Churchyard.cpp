/*
 * Sets a wooden church with its tower at the end of a gravel path, with graves, walls and pines
 * mirrored on both sides of it.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void Churchyard(Site s) {
  s.Pave(-2, 0, 2, 40, kGravel);
  s.Pave(-8, 32, 10, 42, kGravel);
  const Paint boards = kChalk.On(Grain::Siding);
  Nave(s.At(-1, 44), {10, 7, 15}, boards, kSlates);
  Tower(s.At(6.4F, 42), {.width = 4.6F, .height = 12, .spire = 7, .wall = boards, .roofing = kSlates});
  Crypt(s.At(-10, 30, -35));
  Crypt(s.At(12, 33, 40));
  for (const float side : {-1.0F, 1.0F}) {
    for (const float z : {12.0F, 16.5F, 21.0F, 25.5F}) s.Along(side * 4.6F, z, side * 13, z).Posts(2.2F, Grave);
    Wall(s.Along(side * 18, 8, side * 18, 50), 1.5F, kGranite);
    // Starting at 3.4 on each side leaves an opening 6.8 wide for the path, which is itself 4
    // wide.
    Wall(s.Along(side * 3.4F, 8, side * 17.6F, 8), 0.7F, kGranite);
    // The 4.5 stays outside the product with side, so the smaller x comes first on both sides:
    // -11.5 to -2.5 on the left and 2.5 to 11.5 on the right.
    Scatter(s, Tuft, 45, side * 7 - 4.5F, 9, side * 7 + 4.5F, 30);
    s.Along(side * 22, 14, side * 22, 56).Posts(8, Pine);
  }
  Each(s, Lantern, {{2.8F, 13}, {-2.8F, 22}, {2.8F, 31}, {-5, 40}});
  Each(s, DeadTree, {{7.5F, 19}, {-8, 23}, {-12, 42}, {15, 27}});
  Each(s, Cypress, {{-8.5F, 45}, {11, 45}, {-14, 50}, {14, 51}});
  Bin(s.At(3, 17));
  Scatter(s, Leaves, 12, -3, 7, 3, 36);
  Scatter(s, Blood, 5, -2, 10, 2, 38);
  Burrow(s.At(-3.4F, 27.5F), "grave");
  Burrow(s.At(4.2F, 28), "tomb");
  Burrow(s.At(3.2F, 22.6F), "mound");
  Lair(s.At(-12, 36.8F), "crypt");
  Lair(s.At(15.6F, 38.6F), "vault");
  s.At(0, 39).Name("portal");
}

}  // namespace forge
