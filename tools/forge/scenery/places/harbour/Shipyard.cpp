/*
 * Sets a ship's hull on a slipway beside the quay, with a gantry over it and workshops opposite.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void Shipyard(Site s) {
  Sea(s);
  QuayEdge(s.Along(36, 40, -36, 40));
  s.Pave(-18, 10, -6, 40, kRust.On(Grain::Concrete));
  Hull(s.At({-11.5F, 1, 28}, -8), {9, 7.5F, 30}, kTeal);
  // The cradles shift 3 in x over 21 in z, about 8 degrees, which matches the hull's heading of
  // -8.
  s.Along(-10, 18, -13, 39).Posts(5, [](Site cradle) { cradle.Block(kZero, {1, 1.6F, 6.5F}, kPlanks.Shaded(0.7F)); });
  // The y of 8.5 is the hull's base of 1 plus its height of 7.5, so the cabin rests on deck.
  // Changing either means recalculating it.
  s.Box({-12.4F, 8.5F, 35}, {6, 3, 6}, kOrange.On(Grain::Corrugated));
  Gantry(s.At(-6, 37), 26, 12, kYellow);
  s.Sign("SHIPYARD", {-2, 12.7F, 36.5F}, 7);
  Warehouses(s.Along(11, 26, 11, 2), {"SHIPYARD"});
  JibCrane(s.At(16, 35));
  Containers(s.At(6.5F, 32, -70), 1);
  Containers(s.At(-2.6F, 36.6F, 80), 1);
  Boat(s.At(4, 45, 70), kRed);
  Freighter(s.At(12, 59, 92), kGreen);
  LoadingDock(s.At(8.9F, 20, kFromRight), 6, "stage");
  Each(s, CableReel, {{5.4F, 12}, {-4.6F, 31}});
  Each(s, OilDrum, {{4, 14.4F}, {-4.5F, 15}});
  Each(s, FireDrum, {{-4, 18}, {3.4F, 27}});
  Rails(s.Along(1.5F, 0, -1.5F, 34), false);
  Generator(s.At(-4.6F, 11.5F, -30));
  Tyres(s.At(3.6F, 10));
  Floodlight(s.At(9, 28, 60));
  Neglect(s, -5, 7, 6, 36);
  Scaffold(s.At(-5.4F, 25, -98), "staging");
  Manhole(s.At(1, 30), "drain");
  Lair(s.At(7.6F, 34.6F), "plates");
  Lair(s.At(-3, 38.9F), "slip");
}

}  // namespace forge
