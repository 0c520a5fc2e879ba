/*
 * Leads a flagstone axis up to a cathedral front with twin towers, framed by townhouses on both
 * sides.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void Cathedral(Site s) {
  s.Pave(-4, 0, 4, 44, kFlagstones);
  s.Pave(-16, 36, 16, 44, kFlagstones);
  Nave(s.At(0, 45), {12, 12, 15}, kSandstone, kSlates);
  // Mirrors the scenery about x = 0, so an edit here changes both halves of the square.
  for (const float side : {-1.0F, 1.0F}) {
    Tower(s.At(side * 9, 43.5F), {.width = 6, .height = 16, .spire = 11, .face = Motif::Stained});
    s.Along(side * 5, 13, side * 5, 37).Posts(12, Lantern);
    Statue(s.At(side * 9, 31));
    FireDrum(s.At(side * 3.6F, 41));
    Cypress(s.At(side * 14, 44));
  }
  Townhouses(s.Along(-19, 4, -19, 34), {"", "", "BOOKS"});
  Townhouses(s.Along(-19, 38, -19, 58));
  Townhouses(s.Along(19, 58, 19, 36));
  Townhouses(s.Along(19, 32, 19, 4), {"ANTIQUES", "CAFE LUNA"});
  Arcade(s.Along(-16, 20, -16, 33), kSandstone);
  BurningCar(s.At(7.6F, 19, -35));
  Ambulance(s.At(-10, 15, 40));
  Each(s, Rubble, {{-6, 38}, {6.6F, 12}, {12, 38}});
  Each(s, Bin, {{-4.4F, 15}, {6, 27}});
  Sandbags(s.Along(-6, 10, -3, 11));
  Sawhorse(s.At(3.6F, 10.5F, 20));
  Neglect(s, -10, 7, 10, 42);
  Manhole(s.At(-2.4F, 29), "crypt");
  OverCar(s.At(6, 35.5F, 10), "car");
  // Lies midway in the left row's gap between z = 34 and 38. The right-hand lair does the same at
  // 34, between 32 and 36.
  Lair(s.At(-21.5F, 36, kFromLeft), "cloister");
  Lair(s.At(21.5F, 34, kFromRight), "close");
  s.At(0, 41).Name("portal");
}

}  // namespace forge
