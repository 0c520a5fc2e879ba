/*
 * Builds a granite mole running out through water to a wider head that carries the lighthouse and
 * a cottage. Walls, lanterns and rocks line both sides of the approach.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void LighthouseMole(Site s) {
  Sea(s);
  s.Pave(-28, 12, 28, 40, kWater);
  s.Pave(-6, 0, 6, 44, kGranite.On(Grain::Paving));
  s.Pave(-10, 38, 14, 60, kGranite.On(Grain::Paving));
  Lighthouse(s.At(5, 52));
  // Shares the lighthouse's x and z, so the two have to be moved together.
  s.Collider({5, 0, 52}, {7.4F, 1.6F, 7.4F});
  Building(s.At(-5, 46), {.width = 8,
                          .depth = 6,
                          .storeys = 1,
                          .wall = kChalk.On(Grain::Stone),
                          .roof = Roof::Gable,
                          .roofing = kRed.On(Grain::Shingles),
                          .window = Motif::Shuttered});
  for (const float side : {-1.0F, 1.0F}) {
    Wall(s.Along(side * 5.7F, 12, side * 5.7F, 38), 0.6F, kGranite);
    s.Along(side * 5, 15, side * 5, 37).Posts(11, Lantern);
    // Steps from z = 13 to 36.4, giving ten rocks a side. Roll is called afresh for each rock, so
    // the two sides don't mirror exactly.
    for (float z = 13; z < 38; z += 2.6F) Rock(s.At({side * s.Roll(7, 8.4F), -1.3F, z}).Scaled(1.5F));
  }
  // Six rocks a side, at z = 40 to 57, placed 1 outside the head's edges at x = -10 and 14.
  for (float z = 40; z < 60; z += 3.4F) {
    Rock(s.At({-11, -1.2F, z}).Scaled(1.8F));
    Rock(s.At({15, -1.2F, z}).Scaled(1.8F));
  }
  Hull(s.At({-21, -2.4F, 44}, 35).Tilted(-8, 22), {6, 5, 22}, kRust);
  Sailboat(s.At(17, 29, 40));
  Buoy(s.At(22, 46));
  Buoy(s.At(-14, 24));
  Shed(s.At(10.5F, 41), 4, kBlue.On(Grain::Siding));
  Lifebuoy(s.At(4.6F, 12));
  Crates(s.At(-4, 19));
  FishBoxes(s.At(3.6F, 17));
  FireDrum(s.At(4, 29));
  Each(s, OilDrum, {{-3.6F, 14}, {4, 22}});
  Neglect(s, -5, 7, 5, 44);
  Scatter(s, Puddle, 8, -4, 9, 4, 36);
  Manhole(s.At(-2, 32), "drain");
  Lair(s.At(-3.4F, 53.4F), "cottage");
  Lair(s.At(11, 46.4F), "shed");
  s.At(1, 44).Name("door");
}

}  // namespace forge
