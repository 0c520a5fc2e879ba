/*
 * Sets three bunkers round a paved apron at the end of a rutted track, with a hill behind them and
 * guns, trucks and stores in front.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void Depot(Site s) {
  Ruts(s.Along(0, 0, 0, 46));
  s.Pave(-16, 40, 16, 48, kQuay);
  Bunker(s.At(0, 48), 10, "KEEP OUT");
  Bunker(s.At(-16, 43, -25), 8);
  Bunker(s.At(16, 43, 25), 8);
  Hill(s.At(0, 63), {24, 8, 8}, kSlate);
  // Raised to 2.6 because they stand on the hill, not on the ground, so they depend on its size
  // and position.
  for (const float x : {-9.0F, -4.5F, 1.0F, 5.5F}) Pine(s.At({x, 2.6F, 59}).Scaled(0.7F));
  Mast(s.At(9, 60).Scaled(0.7F));
  Howitzer(s.At(6, 29, 200));
  ArmyTruck(s.At(-6, 35, -30));
  Containers(s.At(7, 38, 70), 1);
  CamouflageNet(s.At(6.6F, 29), {7, 7});
  Each(s, Supplies, {{-4, 22}, {4.2F, 20}, {-5.6F, 27}, {4.6F, 45.6F}});
  Each(s, OilDrum, {{3, 24}, {-3.2F, 29}});
  Each(s, TankTrap, {{-8, 19}, {8, 17}});
  FireDrum(s.At(-3.4F, 44));
  Floodlight(s.At(-8, 44, -20));
  Signboard(s.At(3.8F, 33.6F), "FLAMMABLE", 2.4F, 1.3F);
  for (const float side : {-1.0F, 1.0F}) {
    // Leaves an opening 2.6 wide at the centre, over the track.
    Sandbags(s.Along(side * 1.3F, 7.4F, side * 3.8F, 6.4F), 0.7F);
    Forest(s, side * 16, 8, side * 22, 36);
    Forest(s, side * 13, 56, side * 28, 54);
  }
  Wilds(s, -9, 12, 9, 40);
  Ledge(s.At(-2.4F, 47.8F), "bunker");
  Burrow(s.At(1.6F, 36), "tunnel");
  Lair(s.At(-8.6F, 39), "truck");
  Lair(s.At(8, 40.6F), "container");
}

}  // namespace forge
