/*
 * Runs a marked highway through the plot from front to back, edged by railings, snow and trees,
 * and fills it with stranded vehicles as far as a blast wall at z 60.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void Highway(Site s) {
  s.Pave(-8, -6, 8, 62, kAsphalt);
  Dashes(s.Along(-3.6F, 0, -3.6F, 60), kChalk);
  Dashes(s.Along(3.6F, 0, 3.6F, 60), kChalk);
  Line(s.Along(0, 0, 0, 60), kYellow);
  for (const float side : {-1.0F, 1.0F}) {
    Railing(s.Along(side * 8.2F, 2, side * 8.2F, 58), kSteel);
    Forest(s, side * 14, 6, side * 13, 58);
    Forest(s, side * 22, 14, side * 22, 58);
    s.Along(side * 7.6F, 6, side * 7.6F, 58).Posts(5, [](Site edge) { edge.Smudge(edge.Roll(2.4F, 4), kSnow); });
    Wilds(s, side * 10 - 1.5F, 6, side * 10 + 1.5F, 46);
  }
  Gantry(s.At(0, 36), 18, 6, kGrey);
  s.Sign("NORTH PASS 2 KM", {-3.8F, 6.7F, 35.5F}, 6.6F);
  s.Sign("QUARANTINE", {4, 6.7F, 35.5F}, 6.6F);
  // Each Vec3 is only a carrier here: y holds the turn, not a height. The first entry becomes
  // At(5.4, 12.5, 172), so keep the order x, turn, z when adding a car.
  for (const Vec3& car :
       {Vec3(5.4F, 172, 12.5F), Vec3(-5.2F, 186, 14), Vec3(5.6F, 195, 20), Vec3(-5.6F, 176, 39), Vec3(5.5F, 180, 41)})
    AnyCar(s.At(car.x, car.z, car.y));
  Bus(s.At(-4.8F, 26, 200), kBlue);
  Lorry(s.At(4.6F, 32, 150), kYellow, kChalk, "MEGA MART");
  BurningCar(s.At(-4.5F, 47, 140));
  ArmyTruck(s.At(2.6F, 53, 75));
  BlastWall(s.Along(-12, 60, 12, 60));
  Each(s, Luggage, {{2.6F, 11}, {-2, 19}, {1.5F, 37}});
  Each(s, OilDrum, {{3.2F, 16}, {-2.6F, 42}});
  StreetLamp(s.At(8.8F, 22, kFromRight));
  StreetLamp(s.At(-8.8F, 44, kFromLeft));
  SkidMarks(s.At(4.6F, 17.6F, 30));
  Neglect(s, -5, 7, 5, 52);
  OverCar(s.At(0.8F, 46), "car");
  Lair(s.At(-6.6F, 32), "coach");
  Lair(s.At(6.4F, 36.8F), "lorry");
  Lair(s.At(3, 55.6F), "truck");
}

}  // namespace forge
