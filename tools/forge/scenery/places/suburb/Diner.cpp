/*
 * Builds a diner behind its car park, closed in by stores on the left, the right and the back.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void Diner(Site s) {
  s.Pave(-18, 0, 20, 34, kAsphalt);
  s.Pave(-18, 32, 20, 48, kPavement);
  Kerb(s.Along(-18, 32, 20, 32));
  // A single storey with a shop name gets no ordinary front windows or door: Building starts the
  // front facade at storey 1, which this design does not have, so the shop front is the whole
  // front.
  Building(s.At(1, 35),
           {.width = 18, .storeys = 1, .wall = kMint.On(Grain::Siding), .trim = kRose.Lit(0.8F), .shop = "PIZZA"});
  Signboard(s.At({1, 3.6F, 37}), "SUNNY'S DINER", 11, 1);
  // The three strings meet near (-8.5, 20) and (9.5, 20), where two of the street lamps below
  // stand. Move the lamps and the strings together.
  FairyLights(s.Along(-8, 34, -8.5F, 20), 4);
  FairyLights(s.Along(10, 34, 9.5F, 20), 4);
  FairyLights(s.Along(-8.5F, 20, 9.5F, 20), 5.4F);
  StreetLamp(s.At(-8.5F, 20, kFromLeft));
  StreetLamp(s.At(9.5F, 20, kFromRight));
  StreetLamp(s.At(5, 9, kFromRight));
  Parking(s.Along(-9, 8, -9, 28), 0.6F);
  Parking(s.Along(10, 28, 10, 8), 0.6F);
  Each(s, Parasol, {{-6, 32.8F}, {7.5F, 32.8F}});
  Stores(s.Along(-18, 10, -18, 46), {"", "", "PHARMACY", "HARDWARE"});
  Stores(s.Along(20, 46, 20, 10), {"LAUNDRY", "PIZZA"});
  Stores(s.Along(-27, 51, 27, 51));
  Each(s, Tree, {{-13, 44}, {15, 42}});
  Each(s, Bin, {{-3, 33.5F}, {4.4F, 12}});
  BurningCar(s.At(5.2F, 18.5F, -40));
  Dumpster(s.At(14, 35));
  SkidMarks(s.At(4, 16.6F, 30));
  Zebra(s.Along(-5, 12, 3, 12));
  Each(s, TrafficCone, {{-3.8F, 14.4F}, {3, 11}});
  Luggage(s.At(-4, 17));
  AnyCar(s.At(-6.6F, 15, 25));
  s.Light({1, 3, 31}, 9, Hex(0xff9db8));
  Neglect(s, -8, 7, 9, 32);
  OverCar(s.At(-2.5F, 26), "car");
  Manhole(s.At(3, 25), "drain");
  Lair(s.At(-9, 44), "kitchen");
  Lair(s.At(8.5F, 44), "yard");
}

}  // namespace forge
