/*
 * Lines a rutted track with two rows of barracks that lead to a larger building at the back, then
 * adds the yard's props and its labelled spots.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void Barracks(Site s) {
  Ruts(s.Along(0, 0, 0, 50));
  s.Pave(-6, 40, 6, 50, kGravel);
  for (const float z : {13.0F, 27.0F, 40.0F}) {
    Barrack(s.At(-6.5F, z, kFromLeft), 10);
    // The right row is set 2 units further back, so the huts do not face each other squarely.
    Barrack(s.At(7, z + 2, kFromRight), 10);
  }
  Building(s.At(0, 52), {.width = 15,
                         .wall = kDarkBrick,
                         .roof = Roof::Eaves,
                         .trim = kKhaki,
                         .window = Motif::Leaded,
                         .door = Motif::SteelDoor});
  Canopy(s.At(0, 50.6F), {7, 2.8F}, kOlive);
  s.Sign("KEEP OUT", {0, 4.5F, 49.3F}, 3.6F);
  Flagpole(s.At(4, 46), Motif::Star);
  Mast(s.At(-13, 54).Scaled(0.8F));
  Watchtower(s.At(14, 52));
  PowerLine(s.Along(5, 10, 5, 44));
  Washing(s.Along(-6.4F, 24, -3.6F, 31), 2.6F);
  // Stands under the far end of the washing line, just taller than its 2.6.
  s.Rod({-3.6F, 0, 31}, {-3.6F, 2.7F, 31}, 0.08F, kBark);
  Each(s, Supplies, {{4.6F, 13}, {-4.6F, 37}});
  Each(s, FireDrum, {{-3.6F, 15}, {3.8F, 32}});
  Each(s, Bin, {{-5.4F, 11}, {5.8F, 25.5F}});
  Each(s, Bench, {{-5.2F, 19.6F}});
  Forest(s, -20, 4, -21, 48);
  Forest(s, 21, 4, 21, 58);
  Wilds(s, -6, 6, -2, 44);
  Wilds(s, 2, 6, 6.5F, 44);
  Scatter(s, Litter, 12, -3, 8, 3, 44);
  Luggage(s.At(2.4F, 11));
  // Front edge of the canopy: 50.6 less half of 2.8.
  Ledge(s.At(-1, 49.2F), "porch");
  Burrow(s.At(-2.4F, 41), "tunnel");
  Lair(s.At(-9.5F, 20.6F, kFromLeft), "first");
  Lair(s.At(10, 36, kFromRight), "second");
  Lair(s.At(-10, 47, kFromLeft), "third");
}

}  // namespace forge
