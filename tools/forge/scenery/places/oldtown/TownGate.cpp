/*
 * Leads a cobbled road over a moat and through a gate in the town wall to a small street behind.
 * Lawn and wild growth lie outside the wall, townhouses inside.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void TownGate(Site s) {
  s.Pave(-30, 0, 30, 34, kLawn);
  s.Pave(-28, 20, 28, 28, kWater);
  s.Pave(-4, -2, 4, 34, kCobbles);
  Archway(s.At(0, 33), {9, 10, 4}, {6, 6}, kSandstone);
  // Sits on the arch's height of 10, at z = 35, which is 33 plus half its depth of 4. The turn of
  // 90 swaps the axes of {4, 9}.
  PitchedRoof(s.At({0, 10, 35}, 90), {4, 9}, 2.6F, {.wall = kSandstone, .roofing = kTiles});
  s.Decal(Motif::Crest, {0, 8, 33}, {2.2F, 2.8F});
  for (const float side : {-1.0F, 1.0F}) {
    RoundTower(s.At(side * 7.2F, 34), 3, 12);
    Wall(s.Along(side * 3.8F, 18, side * 3.8F, 30), 0.7F, kSandstone);
    Lantern(s.At(side * 4.6F, 16.5F));
    FireDrum(s.At(side * 3, 31.6F));
    // Adding and subtracting 3.8 after the mirroring keeps the smaller x first on both sides:
    // -11.8 to -4.2 and 4.2 to 11.8.
    Scatter(s, Tuft, 45, side * 8 - 3.8F, 7, side * 8 + 3.8F, 19);
  }
  // The two wall sections leave x = -10 to 10 free for the gate and its round towers.
  Battlement(s.Along(-30, 34, -10, 34), 6);
  Battlement(s.Along(10, 34, 30, 34), 6);
  Townhouses(s.Along(-27, 52, 27, 52), {"", "", "", "BAKERY", "BOOKS"});
  Townhouses(s.Along(-10, 40, -10, 50));
  Townhouses(s.Along(10, 50, 10, 40));
  Tower(s.At(-21, 41), {.height = 19});
  Each(s, Tree, {{-12, 15}, {15, 17}, {-21, 12}, {24, 11}, {21, 31}});
  Each(s, Bush, {{6, 18.5F}, {-7, 18.6F}, {9.5F, 18.8F}, {12, 31}, {-13, 31}});
  Boat(s.At(13, 24, 80), kGreen);
  OverturnedCar(s.At(7, 13, 40), kCream);
  Van(s.At(-7.5F, 12, -25), kTeal);
  RoadSign(s.At(4.4F, 11), Motif::NoEntry);
  Bunting(s.Along(-10, 45, 10, 46), 6);
  Each(s, Bin, {{2.8F, 15}, {-4, 46}});
  Luggage(s.At(1.8F, 11));
  Stall(s.At(5, 47, 20));
  Neglect(s, -3.4F, 7, 3.4F, 50);
  Manhole(s.At(-1, 25), "bridge");
  Manhole(s.At(0.5F, 47), "drain");
  Lair(s.At(-6.5F, 38.4F, kFromLeft), "left");
  Lair(s.At(6.5F, 38.4F, kFromRight), "right");
}

}  // namespace forge
