/*
 * Dresses a plot as a tram street that runs up z and closes with a clock archway. Paving, kerbs
 * and rails come first, then the house rows, then vehicles and clutter, and last the named spots.
 * Positions are the plot's own, with x = 0 on the street's centre line.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void TramStop(Site s) {
  for (const float x : {-8.0F, 6.0F}) s.Pave(x, -2, x + 2, 46, kFlagstones);
  for (const float x : {-6.0F, 6.0F}) Kerb(s.Along(x, 0, x, 46));
  for (const float x : {-2.4F, 2.4F}) Rails(s.Along(x, -4, x, 50), false);
  Townhouses(s.Along(-8, 0, -8, 33), {"", "", "", "BUTCHER", "BOOKS"});
  Townhouses(s.Along(-8, 37, -8, 46), {"BAKERY"});
  // Runs from far to near so that the fronts face the street. Signs are dealt in the same
  // direction, so CAFE LUNA stands at the z = 45 end.
  Townhouses(s.Along(8, 45, 8, 0), {"CAFE LUNA", "HOTEL KRONE", "", "FLOWERS"});
  Townhouses(s.Along(-25, 52, -5, 52));
  Townhouses(s.Along(5, 52, 25, 52));
  Archway(s.At(0, 51), {10, 9, 4}, {6, 5}, kBrick);
  s.Decal(Motif::Clock, {0, 7, 51}, Vec2(2.6F), Cut::Round);
  PitchedRoof(s.At({0, 9, 53}), {10, 4}, 3, {.wall = kBrick, .roofing = kCopper});
  Tram(s.At(3.4F, 38, 12));
  BurningCar(s.At(-4.6F, 30, -20));
  BusShelter(s.At(7, 28, kFromRight));
  for (const float z : {22.0F, 42.0F}) Bunting(s.Along(-8, z, 8, z + 1), 5.8F);
  Each(s, Lantern, {{-6.5F, 24}, {6.5F, 33}, {-6.5F, 42}});
  Each(s, Bin, {{4.6F, 24}, {-5, 39}});
  Each(s, Luggage, {{2.5F, 22}, {-1.5F, 27}});
  Each(s, Tree, {{-22, 20}, {22, 26}});
  for (const float side : {-1.0F, 1.0F}) Sandbags(s.Along(side * 1.3F, 7.4F, side * 3.8F, 6.4F), 0.7F);
  Neglect(s, -6, 10, 6, 50);
  Manhole(s.At(-0.4F, 33), "drain");
  Lair(s.At(4.4F, 44.4F), "tram");
  Lair(s.At(-10.5F, 35, kFromLeft), "alley");
  Lair(s.At(-4.4F, 57), "depot");
}

}  // namespace forge
