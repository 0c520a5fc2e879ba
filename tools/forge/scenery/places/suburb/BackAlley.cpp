/*
 * Builds a narrow alley between garages on the left and a fence and stores on the right, with a
 * gravel lane crossing it from z = 20 to 24.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void BackAlley(Site s) {
  s.Pave(-4, -2, 4, 42, kQuay);
  s.Pave(-12, 20, 12, 24, kGravel);
  // The two garage rows stop at z = 20 and start again at 24 to keep the gravel lane open; the
  // "gap" lair stands in that break.
  s.Along(-4, 0, -4, 20).Bays(4, Garage);
  s.Along(-4, 24, -4, 36).Bays(4, Garage);
  BoardFence(s.Along(4, 19, 4, 0));
  Stores(s.Along(4.2F, 41, 4.2F, 23));
  Houses(s.Along(7, 20, 7, -2));
  Houses(s.Along(-13, 0, -13, 48));
  Stores(s.Along(-12, 44, 15, 44), {"", "HARDWARE"});
  PowerLine(s.Along(-3.5F, 9, -3.5F, 43));
  Washing(s.Along(-3.5F, 26, 4.4F, 27), 5.6F);
  Posters(s.At(3.9F, 12, kFromRight));
  s.At(3.9F, 16, kFromRight).Sign("KEEP OUT", {0, 1.4F, 0}, 2.4F);
  Dumpster(s.At(-3, 14, kFromLeft));
  Dumpster(s.At(3.2F, 35, kFromRight));
  Each(s, Bin, {{3.3F, 10.2F}, {3.2F, 11.1F}, {-3.2F, 27}});
  Each(s, RubbishBags, {{3.2F, 12.4F}, {-3.3F, 10}, {-3, 33}});
  Each(s, Tree, {{6, 21.5F}, {-11, 39}, {20, 28}, {22, 50}, {-24, 54}});
  FireDrum(s.At(2.9F, 17.5F));
  Tyres(s.At(-3.2F, 18.5F));
  Pallets(s.At(-3, 30));
  Verge(s, 3.3F, 6, 3.9F, 19);
  Neglect(s, -3.5F, 6, 3.5F, 42);
  // Covers z = 6 to 22 a second time, so the near half gets two passes and the far half one.
  Neglect(s, -3.5F, 6, 3.5F, 22);
  Manhole(s.At(0.2F, 13), "drain");
  Scaffold(s.At(2.7F, 27, kFromRight), "scaffold");
  Lair(s.At(-6, 22, kFromLeft), "gap");
  Lair(s.At(-6.5F, 39, kFromLeft), "corner");
}

}  // namespace forge
