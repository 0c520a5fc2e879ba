/*
 * Blocks the road through the plot with a blast wall across its back, and stages the approach with
 * roadblocks, wire, towers and a barrier.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void Gatehouse(Site s) {
  s.Pave(-4, -6, 4, 60, kAsphalt);
  Dashes(s.Along(0, 8, 0, 58), kYellow);
  BlastWall(s.Along(-30, 44, -4.6F, 44));
  BlastWall(s.Along(4.6F, 44, 30, 44));
  // The walls stop at x -4.6 and 4.6, an opening of 9.2, and the 9.6 gantry just spans it.
  Gantry(s.At(0, 43), 9.6F, 5, kOlive);
  s.Sign("CHECKPOINT", {0, 5.7F, 42.5F}, 6.5F);
  Watchtower(s.At(-8.5F, 40.5F));
  Watchtower(s.At(9, 40.5F));
  GuardHut(s.At(5.8F, 31));
  BoomGate(s.At(-4, 30));
  Roadblock(s.At(-3.6F, 22, 10));
  Roadblock(s.At(3.8F, 25, -10));
  ArmyTruck(s.At(-7, 33, -20));
  BurningCar(s.At(2.6F, 51, 30));
  RazorWire(s.Along(-14, 25, -5.4F, 24));
  RazorWire(s.Along(5.6F, 23, 14, 25));
  Each(s, TankTrap, {{-5.4F, 19}, {5.2F, 18}, {8, 28}, {-10, 27}});
  Each(s, OilDrum, {{3.4F, 34}, {-4.6F, 27}});
  FireDrum(s.At(4.2F, 28.6F));
  Signboard(s.At(-5.4F, 26.5F), "QUARANTINE", 2.8F, 1.4F);
  for (const float side : {-1.0F, 1.0F}) {
    Sandbags(s.Along(side * 1.3F, 7.4F, side * 3.8F, 6.4F), 0.7F);
    Forest(s, side * 7, 54, side * 28, 52);
    Forest(s, side * 20, 8, side * 20, 38);
    // Only the centre is mirrored, giving -13.5 to -4.5 on the left, so the smaller x stays first.
    Wilds(s, side * 9 - 4.5F, 10, side * 9 + 4.5F, 40);
  }
  Neglect(s, -4, 10, 4, 50);
  Burrow(s.At(5.6F, 37.5F), "tunnel");
  OverWall(s.At(-1.8F, 38), "bags", kSandbags);
  Lair(s.At(-7.5F, 46.5F, kFromLeft), "left");
  Lair(s.At(7.5F, 46.5F, kFromRight), "right");
}

}  // namespace forge
