/*
 * Builds a paved market square around a fountain, with an arcaded hall at the far end and shop
 * rows on the other sides. Stalls and small props are scattered across the paving, and the
 * openings between the rows hold the lairs.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void Market(Site s) {
  s.Pave(-10, 14, 16, 36, kFlagstones);
  Building(s.At(1, 46), {.width = 18,
                         .depth = 10,
                         .storeys = 3,
                         .wall = kRose.On(Grain::Plaster),
                         .roof = Roof::Eaves,
                         .roofing = kTiles,
                         .pitch = 1,
                         .window = Motif::Leaded,
                         .door = Motif::OldDoor});
  // Spans x = -8 to 10, the hall's width of 18 centred on 1, and stands 3 in front of it. A change
  // to the hall's width or position has to be carried over here.
  Arcade(s.Along(-8, 43, 10, 43), kSandstone);
  Tower(s.At(12.6F, 43), {.height = 15, .spire = 6});
  Townhouses(s.Along(-29, 46, -11, 46), {"", "FLOWERS", "BUTCHER"});
  Townhouses(s.Along(-15, 4, -15, 42), {"", "", "", "BAKERY", "", "BOOKS"});
  Townhouses(s.Along(20, 56, 20, 33), {"", "ANTIQUES", "CAFE LUNA"});
  Townhouses(s.Along(20, 29, 20, 4), {"HOTEL KRONE", "", "BUTCHER"});
  Fountain(s.At(6, 27));
  Stall(s.At(-8.5F, 17, -50));
  Stall(s.At(-8, 24, -65));
  Stall(s.At(4.5F, 14.5F, 55));
  Stall(s.At(11.5F, 19, 40));
  Stall(s.At(-6, 32, -25));
  Stall(s.At(14, 34, 35));
  // Both lines of bunting end at x = -15 and 20, the lines of the house rows they hang between.
  Bunting(s.Along(-15, 22, 20, 17), 7.2F);
  Bunting(s.Along(-15, 30, 20, 36), 8);
  Each(s, Lantern, {{-5, 21}, {9, 22}, {0, 37}});
  Each(s, Crates, {{6.5F, 10.5F}, {-10, 28}, {15, 22}});
  Each(s, Cask, {{-6.6F, 14.6F}, {7, 16.6F}});
  Each(s, Bin, {{0.9F, 13}, {10, 31}});
  Tree(s.At(-12, 39));
  Tree(s.At(17, 41));
  Neglect(s, -8, 8, 14, 42);
  Scatter(s, Leaves, 10, -6, 9, 6, 22);
  Ledge(s.At(-1, 42.8F), "arcade");
  Manhole(s.At(-1.5F, 28), "drain");
  OverWall(s.At(9.5F, 36.5F, 20), "barricade", kPlanks);
  // Centred in the right row's gap between z = 29 and 33.
  Lair(s.At(23, 31, kFromRight), "passage");
  Lair(s.At(-17.5F, 44, kFromLeft), "corner");
}

}  // namespace forge
