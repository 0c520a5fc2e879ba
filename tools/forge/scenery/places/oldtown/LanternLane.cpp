/*
 * Builds a narrow lane between two broken rows of townhouses, spanned by an archway and strings of
 * lights, and closed by a cross row with a tower behind.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void LanternLane(Site s) {
  s.Pave(-2, -2, 0, 50, kFlagstones);
  Townhouses(s.Along(-4, 0, -4, 26), {"", "", "BOOKS", "BAKERY"});
  Townhouses(s.Along(-4, 29, -4, 42), {"", "CAFE LUNA"});
  Townhouses(s.Along(3.4F, 46, 3.4F, 20), {"ANTIQUES", "", "", "FLOWERS"});
  Townhouses(s.Along(3.4F, 17, 3.4F, 0), {"BUTCHER"});
  // The x of -0.3 is midway between the house lines at -4 and 3.4, which centres the arch over the
  // lane.
  Archway(s.At(-0.3F, 34), {8.6F, 7.5F, 2.5F}, {6.4F, 4.8F}, kSandstone);
  s.Decal(Motif::LeadedLit, {-0.3F, 6.2F, 34}, {1.2F, 1.4F});
  Townhouses(s.Along(-16, 50, 16, 50), {"", "", "HOTEL KRONE"});
  Tower(s.At(2, 54), {.height = 22});
  FairyLights(s.Along(-4.3F, 13, 3.7F, 15), 4.8F);
  FairyLights(s.Along(-4.3F, 23, 3.7F, 22), 5);
  Washing(s.Along(-4.3F, 31, 3.7F, 28), 7);
  FairyLights(s.Along(-4.3F, 41, 3.7F, 43), 5);
  Each(s, Lantern, {{2.8F, 22}, {-3.4F, 12}, {-3.3F, 39}, {-3.4F, 30.6F}, {2.8F, 37.4F}});
  Each(s, Cask, {{2.7F, 12}, {2.6F, 13}, {-3.2F, 32}});
  Each(s, Bin, {{-3.2F, 24}, {2.7F, 40}});
  Each(s, RubbishBags, {{2.6F, 26}, {-3.2F, 16}, {2.6F, 38}});
  Each(s, Tree, {{-20, 14}, {-21, 36}, {20, 20}, {21, 40}});
  Neglect(s, -3.5F, 6, 3, 48);
  // Covers the same strip again but stops at z = 40, so only the last 8 units are treated once.
  Neglect(s, -3.5F, 6, 3, 40);
  Scaffold(s.At(2, 30.5F, kFromRight), "scaffold");
  Manhole(s.At(-0.6F, 41), "drain");
  Lair(s.At(-7, 45, kFromLeft), "top");
  // Sits in the left row's gap, z = 26 to 29; "right" uses the opposite gap, 17 to 20.
  Lair(s.At(-7, 27.5F, kFromLeft), "left");
  Lair(s.At(6.4F, 18.5F, kFromRight), "right");
}

}  // namespace forge
