/*
 * Places storage tanks on gravel around a central service road, joined by pipework, with a burning
 * flare stack at the far end.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void TankFarm(Site s) {
  s.Pave(-28, 6, 28, 60, kGravel);
  s.Pave(-6, -2, 6, 50, kQuay);
  StorageTank(s.At(-13, 24), 6, 8);
  StorageTank(s.At(-12, 42), 6.5F, 11);
  StorageTank(s.At(14, 33), 7, 9);
  StorageTank(s.At(3, 54), 6, 12);
  StorageTank(s.At(19, 52), 6, 8);
  PipeBridge(s.Along(-8, 31, 8.5F, 31));
  // Tilting by 90 lays the poles flat along z. The lower pipe, at 0.5, is yellow and the upper one
  // steel; the trestles below share their x of 7.
  for (const float y : {0.5F, 1.1F}) s.At({7, y, 10}).Tilted(90, 0).Pole(kZero, 0.25F, 17, y < 1 ? kYellow : kSteel, 6);
  s.Along(7, 11, 7, 26).Posts(5, [](Site trestle) { trestle.Block(kZero, {0.3F, 1.2F, 0.8F}, kSlate); });
  Smokestack(s.At(-4, 62), 20);
  // Sits 0.2 below the top of the 20-high smokestack and shares its x and z, so it must follow the
  // stack.
  Fire(s.At({-4, 19.8F, 62}).Scaled(4));
  Tanker(s.At(-4.6F, 15, -12), kYellow);
  Signboard(s.At(4.6F, 13, 15), "FLAMMABLE", 2.6F, 1.3F);
  Shed(s.At(14, 14, 50), 5, kTin);
  Each(s, OilDrum, {{4, 17}, {4.7F, 17.6F}, {-4, 27}});
  Floodlight(s.At(6, 27, 40));
  Floodlight(s.At(-5, 47, -30));
  WireFence(s.Along(-22, 8, -22, 56));
  for (const float x : {-2.4F, 3.0F}) Line(s.Along(x, 4, x, 48), kYellow);
  s.At(1, 19).Stain(2, kIron);
  s.At(-1, 36).Stain(2.4F, kIron);
  Neglect(s, -5, 7, 6, 46);
  Ledge(s.At(-1, 31), "pipes");
  Manhole(s.At(2.4F, 40), "sump");
  Lair(s.At(-13.5F, 32.6F), "west");
  Lair(s.At(14.5F, 42.5F), "east");
}

}  // namespace forge
