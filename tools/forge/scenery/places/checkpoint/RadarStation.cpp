/*
 * Groups radar equipment on a fenced pad at the back, with a camp and a raised platform in front.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void RadarStation(Site s) {
  Platform(s.At(-14, 3, 20), {4, 4}, 7, kSlate);
  // The point 1.2 units along the platform's own z axis, turned by 20 degrees: about 0.4 in x and
  // 1.1 in z from its centre. A new turn needs new numbers.
  s.At({-13.6F, 7, 4.1F}).Name("mast");
  s.Pave(-8, 40, 22, 56, kQuay);
  Ruts(s.Along(-6, 10, 5, 44));
  Radar(s.At(10, 53));
  Radome(s.At(-4, 55));
  Mast(s.At(20, 46));
  WireFence(s.Along(-12, 39, 0, 39));
  WireFence(s.Along(8, 39, 24, 39));
  GuardHut(s.At(10.4F, 36));
  ArmyTruck(s.At(-9, 30, 40));
  Generator(s.At(15, 44));
  Generator(s.At(-6, 45));
  Tent(s.At(14, 24, 50));
  Howitzer(s.At(6, 20, 160));
  Each(s, Supplies, {{1, 47}, {8, 27}});
  Each(s, OilDrum, {{-3, 42}, {7, 32}});
  Each(s, Rock, {{-16, 40}, {-13, 22}, {20, 33}});
  Each(s, FireDrum, {{-1, 37}, {-8, 20}});
  Floodlight(s.At(-1, 41, -10));
  Floodlight(s.At(17, 50, 30));
  Forest(s, -22, 18, -16, 58);
  Forest(s, -12, 62, 28, 62);
  Forest(s, 28, 14, 28, 56);
  Wilds(s, -12, 14, 14, 38);
  Neglect(s, -4, 40, 16, 49);
  Ledge(s.At(9, 49.75F), "roof");
  Burrow(s.At(-5, 35), "drift");
  Lair(s.At(13, 57.4F), "dish");
  Lair(s.At(-1, 59.8F), "dome");
}

}  // namespace forge
