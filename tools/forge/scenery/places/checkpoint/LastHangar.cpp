/*
 * Stages the final yard: a helipad in front of a large hangar, with walls, floodlights and woods
 * mirrored on both sides by a loop over side.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void LastHangar(Site s) {
  s.Pave(-16, 0, 16, 44, kQuay.Shaded(0.85F));
  Helipad(s.At(0, 17));
  RoundHut(s.At(0, 44), 26, 15, Motif::Doorway);
  s.Sign("HANGAR 1", {0, 8.4F, 43.9F}, 8);
  s.Light({0, 2, 41}, 9, Hex(0xa0ffa8));
  for (const float x : {-4.0F, 0.0F, 4.0F})
    s.Decal(Motif::Biohazard, {x, 4.6F, 43.95F}, Vec2(2), Cut::Round, kChalk.Lit(0.7F));
  ControlTower(s.At(19, 42));
  Radome(s.At(-20, 44));
  Tank(s.At(-7.5F, 20, -130));
  Containers(s.At(-11.4F, 28, -125), 1);
  ArmyTruck(s.At(11.5F, 29, 50));
  BurningCar(s.At(-7.5F, 36, 60));
  Signboard(s.At(9, 19, 35), "EVACUATION", 4, 2);
  for (const float side : {-1.0F, 1.0F}) {
    Floodlight(s.At(side * 9, 40, side * 25));
    // Both walls cover z 5 to 35. Multiplying by side also reverses the right one, so the yard
    // stays on the same hand of each wall.
    BlastWall(s.At(side * 18, 20).Along(0, side * 15, 0, -side * 15));
    Sandbags(s.Along(side * 4.4F, 10.4F, side * 7.4F, 11.6F));
    Forest(s, side * 25, 6, side * 26, 58);
  }
  Each(s, Supplies, {{-8.6F, 16}, {8, 36}});
  Each(s, OilDrum, {{6.6F, 14}, {-6, 30}});
  // Scatter accepts any callable that takes a Site, so the snow patches need no prop of their own.
  Scatter(
      s, [](Site patch) { patch.Smudge(3.6F, kSnow); }, 14, -16, 6, 16, 42);
  Neglect(s, -9, 7, 9, 42);
  Manhole(s.At(3.6F, 31), "drain");
  OverWall(s.At(-2.6F, 33), "bags", kSandbags);
  Lair(s.At(-12.8F, 30.4F), "left");
  Lair(s.At(13.4F, 32.4F), "right");
  s.At(-2.4F, 41).Name("west");
  s.At(3, 41).Name("east");
}

}  // namespace forge
