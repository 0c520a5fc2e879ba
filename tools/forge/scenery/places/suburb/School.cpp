/*
 * Builds a school court: the main building and two wings at the back, one more wing on each side,
 * and lawns with two crashed buses in front. The four wings share one design, so a change to it
 * alters them all.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void School(Site s) {
  s.Pave(-20, 0, 20, 14, kAsphalt);
  s.Pave(-20, 14, 20, 44, kPavement);
  s.Pave(-18, 22, -6, 38, kLawn);
  s.Pave(6, 22, 18, 38, kLawn);
  Kerb(s.Along(-20, 14, 20, 14));
  Zebra(s.Along(0, 8, 0, 13.5F));
  const Design wing{.width = 15, .depth = 10, .roof = Roof::Hip, .pitch = 0.5F, .window = Motif::Leaded};
  Building(s.At(-12, 45), wing);
  Building(s.At(12, 45), wing);
  Building(s.At(0, 43),
           {.depth = 12, .storeys = 3, .roof = Roof::Gable, .window = Motif::Leaded, .door = Motif::OldDoor});
  Tower(s.At({0, 9, 46}), {.width = 3.4F, .height = 7, .spire = 3, .wall = kChalk.On(Grain::Siding)});
  Canopy(s.At(0, 41.4F), {8, 3}, kChalk);
  // The z of 39.9 is the canopy's 41.4 less half its depth of 3; the "porch" ledge below uses the
  // same value.
  s.Sign("LINDEN SCHOOL", {0, 4.7F, 39.9F}, 6);
  Building(s.At(-20, 28, kFromLeft), wing);
  Building(s.At(20, 28, kFromRight), wing);
  for (const float side : {-1.0F, 1.0F}) {
    Wall(s.Along(side * 6, 19, side * 19, 19), 0.7F, kBrick);
    Lantern(s.At(side * 5.2F, 19));
    // Taking 5 off and adding it after the mirroring keeps the smaller x first: -17 to -7 on the
    // left, 7 to 17 on the right, within the lawns.
    Verge(s, side * 12 - 5, 22, side * 12 + 5, 34);
    Sandbags(s.Along(side * 1.3F, 7.4F, side * 3.8F, 6.4F), 0.7F);
  }
  Bus(s.At(-9, 31, 65), kYellow);
  Bus(s.At(11, 35, -75), kYellow);
  Swing(s.At(10, 25, -20));
  Flagpole(s.At(4.6F, 33), Motif::Crest);
  Each(s, Tree, {{-14, 23}, {16, 23}, {-25, 45}, {25, 47}});
  Each(s, Bin, {{-4.5F, 22}, {5.5F, 16}});
  PoliceCar(s.At(-6.5F, 13, 60));
  Neglect(s, -7, 8, 7, 40);
  Scatter(s, Puddle, 7, -6, 9, 6, 30);
  Ledge(s.At(1.5F, 39.9F), "porch");
  Manhole(s.At(-1.5F, 29), "drain");
  Lair(s.At(-9.2F, 33.6F), "left");
  Lair(s.At(10.6F, 37.6F), "right");
}

}  // namespace forge
