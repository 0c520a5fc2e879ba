/*
 * Fills a paved yard with parked army vehicles in front of a round hut and a workshop, walled on
 * both sides and wooded beyond.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void MotorPool(Site s) {
  s.Pave(-12, 0, 14, 42, kQuay);
  // Four stripes 5 apart mark three bays; the tanks at z 15 and 24.5 stand in the first and the
  // third.
  for (const float z : {12.0F, 17.0F, 22.0F, 27.0F}) s.Stripe(9, z, {8, 0.14F}, kYellow);
  RoundHut(s.At(-4, 40), 14, 14, Motif::Roller);
  s.Sign("MOTOR POOL", {-4, 4.6F, 39.9F}, 5);
  Building(s.At(11, 40),
           {.width = 10, .wall = kConcrete, .trim = kOlive, .window = Motif::Factory, .door = Motif::Roller});
  Tank(s.At(7.6F, 15, 60));
  Tank(s.At(9, 24.5F, 80));
  ArmyTruck(s.At(-9, 18, -60));
  ArmyTruck(s.At(-9.6F, 27, -70));
  Tanker(s.At(9, 33, 70), kOlive);
  CamouflageNet(s.At(-10, 22.5F), {9, 15});
  LoadingDock(s.At(-2, 37.9F), 5, "ramp");
  Each(s, Tyres, {{-4.4F, 12}, {-5.2F, 12.6F}, {4.4F, 29}});
  Each(s, OilDrum, {{3.6F, 19.5F}, {-5, 23}});
  Each(s, Supplies, {{-6.6F, 34}});
  FireDrum(s.At(3, 11));
  Floodlight(s.At(4.4F, 38, 15));
  BlastWall(s.Along(-18, 6, -18, 50));
  // Runs in the opposite direction to the left wall, which keeps the yard on the same hand of
  // both.
  BlastWall(s.Along(18, 50, 18, 6));
  Forest(s, -24, 8, -23, 58);
  Forest(s, 24, 8, 23, 58);
  Forest(s, -16, 58, 18, 56);
  Scatter(
      s, [](Site patch) { patch.Smudge(3.4F, kSnow); }, 12, -12, 6, 14, 38);
  s.At(0, 16).Stain(1.6F, kIron);
  Dashes(s.Along(0, 4, 0, 34), kYellow);
  SkidMarks(s.At(4.6F, 14, 60));
  Neglect(s, -6, 7, 6, 36);
  Scaffold(s.At(8, 38.3F), "scaffold");
  Manhole(s.At(0.5F, 28), "pit");
  Lair(s.At(4.6F, 48), "gap");
  Lair(s.At(-11, 30), "trucks");
}

}  // namespace forge
