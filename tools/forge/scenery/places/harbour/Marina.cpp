/*
 * Builds a plank pier from the shore deck out to a ferry building on a wider landing, with a side
 * pier branching off halfway. Railings, piles and lights follow the pier's edges, and moored boats
 * surround it.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void Marina(Site s) {
  Sea(s);
  s.Pave(-28, 14, 28, 40, kWater);
  s.Pave(-12, 8, 12, 14, kPlanks);
  s.Pave(-4, 14, 2, 46, kPlanks);
  s.Pave(-12, 44, 12, 58, kPlanks);
  s.Pave(2, 28, 14, 32, kPlanks);
  // Both values lie 0.2 inside the main pier's edges at x = -4 and 2.
  for (const float x : {-3.8F, 1.8F}) {
    Railing(s.Along(x, 14, x, 27.6F), kChalk);
    // The railing resumes at 32.4 after stopping at 27.6, which leaves an opening where the side
    // pier joins at z = 28 to 32.
    Railing(s.Along(x, 32.4F, x, 44), kChalk);
    // Piles start at the water level, not at deck height.
    s.Along(x, 15, x, 43).Posts(7, [](Site pile) { pile.Pole({0, kWaterLevel, 0}, 0.2F, 2.6F, kBark); });
  }
  Building(s.At(-1, 50), {.width = 12,
                          .depth = 6,
                          .wall = kChalk.On(Grain::Siding),
                          .roof = Roof::Gable,
                          .roofing = kRed.On(Grain::Shingles),
                          .pitch = 0.6F,
                          .trim = kBlue,
                          .shop = "FERRY",
                          .awning = kBlue});
  Shed(s.At(8, 28.2F), 3.6F, kRed.On(Grain::Siding));
  Sailboat(s.At(-8, 22, 8));
  Sailboat(s.At(-13, 31, -10));
  Sailboat(s.At(7, 20.5F, 170));
  Sailboat(s.At(-20, 42, 40));
  Sailboat(s.At(18, 40, -30));
  Boat(s.At(-7.5F, 37), kBlue);
  Boat(s.At(7, 39, 100), kOrange);
  Buoy(s.At(17, 54));
  Buoy(s.At(-19, 58));
  for (const float z : {18.0F, 34.0F}) {
    Lantern(s.At(1.4F, z));
    Lantern(s.At(-3.4F, z + 4));
    // Reuses the positions of the two lanterns above, so the string crosses the pier diagonally
    // between them, for example from (1.4, 18) to (-3.4, 22).
    FairyLights(s.Along(1.4F, z, -3.4F, z + 4), 3.8F);
  }
  Lifebuoy(s.At(2.6F, 13.4F));
  FishBoxes(s.At(4, 12));
  Crates(s.At(-6, 12));
  Luggage(s.At(0.6F, 24));
  Each(s, Bin, {{1, 21}, {4, 47}});
  Stores(s.Along(-18, 0, -18, 12), {"THE ANCHOR"});
  Stores(s.Along(18, 12, 18, 0), {"PIZZA"});
  Scatter(s, Blood, 6, -3, 12, 1, 46);
  Scatter(s, Litter, 10, -2.5F, 9, 0.5F, 46);
  OverWall(s.At(-8, 46.6F, -50), "nets", kTeal.On(Grain::Sandbags));
  Manhole(s.At(-1, 40), "hatch");
  Lair(s.At(-4.5F, 57), "left");
  Lair(s.At(3, 57), "right");
}

}  // namespace forge
