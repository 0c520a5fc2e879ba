/*
 * Lays a runway across the plot from z 22 to 40, joins it to the front by a short strip, and
 * places hangars, a tower and vehicles round it.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void Airstrip(Site s) {
  s.Pave(-36, 22, 36, 40, kAsphalt);
  s.Pave(-6, 0, 6, 22, kQuay);
  s.Pave(-26, 40, 24, 48, kQuay);
  // Each dash is 4 long in a bay of 8, so paint and gap are equal. Bays also passes a float, which
  // the lambda ignores.
  s.Along(-34, 31, 34, 31).Bays(8, [](Site dash, float) { dash.Stripe(0, 0, {4, 0.5F}, kChalk); });
  for (const float z : {22.6F, 39.4F})
    s.Along(-30, z, 30, z).Posts(6, [](Site lamp) { lamp.Box(kZero, Vec3(0.28F), kSky.Lit()); });
  Transporter(s.At(-15, 30, 100).Scaled(0.8F));
  RoundHut(s.At(-14, 48), 17, 11, Motif::Doorway);
  RoundHut(s.At(6, 48), 15, 11, Motif::Roller);
  ControlTower(s.At(20, 50));
  Tanker(s.At(13, 42, 70), kYellow);
  ArmyTruck(s.At(12, 18, -40));
  BurningCar(s.At(9, 34, 50));
  Each(s, Supplies, {{-8, 19}, {-3, 44}, {8, 13}});
  Each(s, Luggage, {{-2, 21}, {3, 25}});
  Each(s, OilDrum, {{-7, 42}, {7.5F, 21}});
  Each(s, Crater, {{19, 27}, {-2, 37}});
  Forest(s, -28, 62, 28, 62);
  Forest(s, -26, 4, -14, 12);
  Forest(s, 20, 12, 29, 4);
  Wilds(s, 7, 8, 26, 21);
  Wilds(s, -26, 8, -7, 21);
  Neglect(s, -10, 22, 20, 46);
  Manhole(s.At(3, 43), "apron");
  Burrow(s.At(21, 34), "runway");
  Lair(s.At(-3.6F, 56), "hangars");
}

}  // namespace forge
