/*
 * Builds a brewery yard enclosed by a main works, a timbered side building and townhouses. Vats,
 * casks and delivery vehicles fill the space between, and the named spots at the end are tied to
 * that scenery.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void Brewery(Site s) {
  const Design works{.width = 18,
                     .depth = 10,
                     .storeys = 3,
                     .wall = kBrick,
                     .roof = Roof::Stepped,
                     .roofing = kSlates,
                     .pitch = 0.6F,
                     .trim = kCream,
                     .window = Motif::Factory,
                     .door = Motif::Roller};
  Building(s.At(-4, 40), works);
  s.Sign("HOLT BREWERY", {-4, 6.2F, 39.8F}, 9);
  LoadingDock(s.At(-6, 37.9F), 10, "dock");
  Smokestack(s.At(-16.5F, 44), 22);
  Building(s.At(-17, 22, kFromLeft), {.width = 21,
                                      .wall = kCream.On(Grain::Timbered),
                                      .roof = Roof::Eaves,
                                      .roofing = kTiles,
                                      .pitch = 1,
                                      .trim = kBark,
                                      .window = Motif::Leaded,
                                      .door = Motif::OldDoor});
  Townhouses(s.Along(13, 32, 13, 2), {"CAFE LUNA"});
  Townhouses(s.Along(8, 50, 29, 50));
  for (const float x : {8.0F, 12.6F}) {
    // The profile pairs radius with height: a body of radius 2 up to 3, a shoulder closing to 0.35
    // at 5, then a thin pipe up to 9.
    s.At(x, 38).Lathe({{2, 0}, {2, 3}, {1.5F, 4.2F}, {0.35F, 5}, {0.3F, 9}}, kOrange.Shaded(0.9F), 12);
    // Covers the lower 4 units of the vat, not the pipe above. It uses the same x and z as the
    // Lathe call.
    s.Collider({x, 0, 38}, {3.4F, 4, 3.4F});
  }
  Lorry(s.At(-10.5F, 26, 55), kGreen, kCream, "HOLT BREWERY");
  Casks(s.At(7.6F, 14, 40));
  Casks(s.At(-9, 15, -40));
  Casks(s.At(8, 28, 60));
  // Passes an explicit y of 1.2 to raise this group above ground level by the loading dock.
  Casks(s.At({-9.4F, 1.2F, 38.8F}));
  Each(s, Cask, {{5.6F, 12.6F}, {-3.6F, 14}, {1.5F, 37}, {2.5F, 37.6F}});
  Each(s, OilDrum, {{5.8F, 17}, {-4.5F, 24}});
  // Each takes a list of positions, so a single parasol still needs the nested braces.
  Each(s, Parasol, {{10, 22}});
  Forklift(s.At(-7.5F, 33, 50));
  Pallets(s.At(-8, 19));
  FairyLights(s.Along(-17, 20, 13, 24), 6.4F);
  Lantern(s.At(6.5F, 20));
  Neglect(s, -9, 8, 8, 35);
  Scaffold(s.At(2.4F, 38.3F), "hoist");
  Manhole(s.At(-1.5F, 27), "drain");
  Lair(s.At(7.2F, 42), "vats");
  // Placed just beyond the lorry at (-10.5, 26), so it should move when the lorry does.
  Lair(s.At(-9.6F, 29.3F), "lorry");
}

}  // namespace forge
