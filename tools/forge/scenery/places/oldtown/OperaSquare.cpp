/*
 * Frames a paved square with an opera house at the far end, shop rows on both sides and a building
 * at the near left whose named terrace overlooks the square. Lantern rows flank the paving.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void OperaSquare(Site s) {
  s.Pave(-12, 24, 12, 48, kFlagstones);
  Building(s.At(0, 51), {.width = 24,
                         .depth = 9,
                         .storeys = 4,
                         .wall = kCream.On(Grain::Stone),
                         .roof = Roof::Hip,
                         .roofing = kCopper,
                         .pitch = 0.5F,
                         .window = Motif::Leaded,
                         .door = Motif::OldDoor});
  // The dome stands at z = 55.5, which is the opera's front at 51 plus half its depth of 9. Its
  // profile rises 8 from y = 12.5, so the tip is at 20.5.
  s.At({0, 12.5F, 55.5F}).Lathe({{4, 0}, {4, 2}, {3.3F, 4}, {1.8F, 5.3F}, {0.3F, 5.8F}, {0, 8}}, kCopper, 12);
  Portico(s.At(0, 51), 14);
  s.Sign("OPERA", {0, 6.5F, 47.95F}, 4.4F);
  Building(s.At(-8, 9, 180),
           {.width = 12, .storeys = 3, .wall = kOchre.On(Grain::Plaster), .window = Motif::Shuttered});
  // Tied to the three-storey building above; a different storey count would leave the marker at
  // the wrong height.
  s.At({-8, 9.6F, 8}).Name("terrace");
  Townhouses(s.Along(-20, 14, -20, 52), {"", "", "", "CAFE LUNA", "BOOKS"});
  Townhouses(s.Along(20, 56, 20, 12), {"", "HOTEL KRONE", "", "FLOWERS", "BAKERY"});
  Statue(s.At(3, 36));
  for (const float x : {-12.5F, 12.5F}) s.Along(x, 26, x, 46).Posts(10, Lantern);
  Each(s, Parasol, {{-16, 36}, {-16.5F, 40}, {16, 33}, {16.5F, 29}});
  Each(s, Tree, {{-15, 25}, {16, 42}});
  Each(s, Planter, {{-9, 46}, {9, 46}, {0, 34}, {6, 38}});
  BurningCar(s.At(-7, 33, 50));
  PoliceCar(s.At(8.5F, 25, -40));
  Bus(s.At(13, 18, 20), kTeal);
  Each(s, Bin, {{-10.5F, 42}, {10, 32}});
  Each(s, Luggage, {{-2, 40}, {5, 29}});
  Neglect(s, -12, 24, 14, 47);
  Manhole(s.At(-4, 44), "west");
  Manhole(s.At(7.5F, 43), "east");
  Lair(s.At(-14.5F, 58), "stagedoor");
  Lair(s.At(14, 60), "lane");
}

}  // namespace forge
