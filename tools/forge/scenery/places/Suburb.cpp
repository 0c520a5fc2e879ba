/*
 * Builds the twelve plots of the Suburb district, plus the streets and rim that go with them, and
 * hands them over as one District table. Each plot is a function that takes a Site and places
 * props in that site's own coordinates, x running across and z running from front to back. No
 * state in this code is kept between plots. The strings given to calls such as Lair, Manhole and
 * Name label spots; a label may repeat between plots, as "drain" does, but not within one. Suburb,
 * at the end, is the only way in from outside.
 */
#include "scenery/places/District.h"
#include "scenery/props/Props.h"

// Linden Park: clapboard houses, lawns and autumn trees.
namespace forge {
namespace {

// Grows ground cover at a fixed density, one tuft per 9 square units and one item of leaves per
// 70. The casts round down, so School's 10 by 12 lawns get 120 / 9 = 13 tufts and 120 / 70 = 1 of
// leaves, and a patch below 9 square units asks for none. Pass the corner with the smaller x and z
// first: swapping one axis makes the area, and with it both counts, negative.
void Verge(Site s, float x0, float z0, float x1, float z1) {
  const float area = (x1 - x0) * (z1 - z0);
  Scatter(s, Tuft, int(area / 9), x0, z0, x1, z1);
  Scatter(s, Leaves, int(area / 70), x0, z0, x1, z1);
}

void MapleStreet(Site s) {
  Road(s.Along(0, -2, 0, 38), 8);
  // The comma operator runs these from left to right, the wide pavement first. The asphalt then
  // crosses it from z 40 to 46, leaving 2 units of pavement on either side, and the last patch
  // carries the road over the near strip into the junction.
  s.Pave(-30, 38, 30, 48, kPavement), s.Pave(-32, 40, 32, 46, kAsphalt), s.Pave(-4, 36, 4, 42, kAsphalt);
  Zebra(s.Along(-3.6F, 37, 3.6F, 37));
  // The left row runs towards larger z and the right row towards smaller z, which keeps the middle
  // of the plot on the same hand of the direction of travel. The back row at z 51 fits the same
  // rule. Swapping the ends of a row would put the plot on its other side.
  Houses(s.Along(-11, 0, -11, 36));
  Houses(s.Along(11, 36, 11, 0));
  Houses(s.Along(-30, 51, 6, 51));
  House(s.At(23, 51), 9);
  WaterTower(s.At(11.5F, 55));
  for (const float x : {-6.6F, 6.6F}) {
    // The fence stops at z 22 and resumes at 26, which leaves a 4-unit opening on both sides of
    // the road.
    PicketFence(s.Along(x, 7, x, 22)), PicketFence(s.Along(x, 26, x, 35));
    // Scaling x by 1.25 moves the strip's centre to 8.25, outside the fence at 6.6. The half width
    // is applied after the scaling, so the left strip also starts at its smaller x, as Verge
    // needs.
    Verge(s, x * 1.25F - 1.5F, 6, x * 1.25F + 1.5F, 36);
  }
  PowerLine(s.Along(5, 14, 5, 48));
  for (const float z : {17.0F, 34.0F}) StreetLamp(s.At(-4.7F, z, kFromLeft));
  Each(s, Tree, {{-8.2F, 13}, {8.6F, 26}, {-8.5F, 35}, {-24, 20}, {24, 12}, {25, 30}, {-25, 33}, {-6, 49}, {17, 49}});
  Each(s, Mailbox, {{5.8F, 12}, {-5.8F, 21}, {5.8F, 28}});
  Each(s, Bin, {{4.8F, 16.5F}, {5.3F, 17.4F}, {-5.2F, 27}});
  Bus(s.At(3, 32, 62), kYellow);
  PoliceCar(s.At(-2.9F, 14.5F, -12));
  BurningCar(s.At(-6, 43, 70));
  AnyCar(s.At(2.9F, 1));
  Hydrant(s.At(4.6F, 11));
  Luggage(s.At(2.6F, 12));
  Blood(s.At(1.9F, 16.4F)), Blood(s.At(1.4F, 16));
  Neglect(s, -4, 7, 4, 44);
  Scatter(s, Leaves, 12, -6, 8, 6, 30);
  Manhole(s.At(0.6F, 22), "drain");
  // This spot is 2.4 units further back than the bus at z 32, so the bus stands in front of it;
  // move the two together.
  Lair(s.At(2.6F, 34.4F), "bus");
  Lair(s.At(-13, 24, kFromLeft), "garden");
}

void FillingStation(Site s) {
  // The inner pad is centred on (-2, 26), which is also where the canopy goes and the z on which
  // the pumps line up.
  s.Pave(-20, 0, 22, 48, kAsphalt), s.Pave(-12, 20, 8, 32, kQuay);
  Canopy(s.At(-2, 26), {16, 8}, kRed);
  for (const float x : {-7.5F, -0.5F, 3.5F}) FuelPump(s.At(x, 26));
  // Designated initialisers have to follow the order in which Design declares its members. Members
  // left out keep their defaults, so only the differences are written here.
  Building(s.At(-5, 38), {.width = 15, .storeys = 1, .wall = kChalk.On(Grain::Brick), .trim = kRed, .shop = "VOLT FUEL"});
  for (const float x : {8.5F, 12.5F}) Garage(s.At(x, 39), 4);
  Signboard(s.At(10, 22, 15), "VOLT FUEL", 6, 5.5F);
  Tanker(s.At(12, 29, 35), kRed);
  Stores(s.Along(-19, 6, -19, 42), {"", "LAUNDRY", "", "PIZZA"});
  Houses(s.Along(22, 44, 22, 8));
  Houses(s.Along(-24, 52, 24, 52));
  Hedge(s.Along(19, 8, 19, 40));
  Each(s, Tree, {{-16, 47}, {4, 49}, {17, 45}, {17, 17}});
  Each(s, Tyres, {{6.2F, 37.6F}, {5.6F, 13}, {6.4F, 13.4F}});
  Each(s, OilDrum, {{4.6F, 14.2F}, {-9.5F, 21}});
  Each(s, TrafficCone, {{-2, 11}, {-3.4F, 12.5F}, {2.9F, 9.6F}});
  Pickup(s.At(-6.5F, 17, 20), kTeal);
  Van(s.At(-12.5F, 31, 70), kCream);
  StreetLamp(s.At(8.5F, 17, kFromRight));
  Kerb(s.Along(3.5F, 8, 16, 8));
  Dashes(s.Along(-1, 0, -1, 20), kChalk);
  s.At(1.5F, 20).Stain(2.2F, kIron);
  Neglect(s, -12, 7, 14, 36);
  Manhole(s.At(6, 24), "drain");
  // Derived from the canopy: its centre at z 26 less half its depth of 8 gives a front edge at 22.
  // Moving or resizing the canopy means working this out again.
  Ledge(s.At(-3.5F, 22), "canopy");
  Lair(s.At(-13.6F, 33.4F), "van");
  Lair(s.At(13.8F, 33.5F), "tanker");
}

void Diner(Site s) {
  s.Pave(-18, 0, 20, 34, kAsphalt), s.Pave(-18, 32, 20, 48, kPavement);
  Kerb(s.Along(-18, 32, 20, 32));
  Building(s.At(1, 35), {.width = 18, .storeys = 1, .wall = kMint.On(Grain::Siding), .trim = kRose.Lit(0.8F), .shop = "PIZZA"});
  // With braces, At takes x, height and z; without them it takes x, z and then a turn. Here 3.6 is
  // therefore a height, and dropping the braces would turn it into a depth.
  Signboard(s.At({1, 3.6F, 37}), "SUNNY'S DINER", 11, 1);
  // The strings meet at (-8.5, 20) and (9.5, 20), exactly where the next line sets two street
  // lamps, so lamps and strings have to move together.
  FairyLights(s.Along(-8, 34, -8.5F, 20), 4), FairyLights(s.Along(10, 34, 9.5F, 20), 4), FairyLights(s.Along(-8.5F, 20, 9.5F, 20), 5.4F);
  StreetLamp(s.At(-8.5F, 20, kFromLeft)), StreetLamp(s.At(9.5F, 20, kFromRight)), StreetLamp(s.At(5, 9, kFromRight));
  Parking(s.Along(-9, 8, -9, 28), 0.6F), Parking(s.Along(10, 28, 10, 8), 0.6F);
  Each(s, Parasol, {{-6, 32.8F}, {7.5F, 32.8F}});
  Stores(s.Along(-18, 10, -18, 46), {"", "", "PHARMACY", "HARDWARE"});
  Stores(s.Along(20, 46, 20, 10), {"LAUNDRY", "PIZZA"});
  Stores(s.Along(-27, 51, 27, 51));
  Each(s, Tree, {{-13, 44}, {15, 42}});
  Each(s, Bin, {{-3, 33.5F}, {4.4F, 12}});
  BurningCar(s.At(5.2F, 18.5F, -40));
  Dumpster(s.At(14, 35));
  Neglect(s, -8, 7, 9, 32);
  OverCar(s.At(-2.5F, 26), "car");
  Manhole(s.At(3, 25), "drain");
  Lair(s.At(-9, 44), "kitchen");
  Lair(s.At(8.5F, 44), "yard");
}

void Supermarket(Site s) {
  s.Pave(-30, 0, 30, 46, kAsphalt), s.Pave(-30, 44, 30, 60, kPavement);
  Building(s.At(0, 49), {.width = 36, .depth = 10, .wall = kCream.On(Grain::Concrete), .trim = kBlue, .window = Motif::Factory, .shop = "PHARMACY", .awning = kBlue});
  Signboard(s.At({0, 6.6F, 49.6F}), "MEGA MART", 15, 0.3F);
  for (const float z : {21.0F, 35.0F}) {
    Parking(s.Along(-22, z, -5, z), 0.55F), Parking(s.Along(5, z, 22, z), 0.55F);
    // The lamps stand 0.8 units inside the lane left between the parking rows, which end at x -5
    // and 5. The sign of x picks the turn, so each pair is mirrored.
    for (const float x : {-4.2F, 4.2F}) StreetLamp(s.At(x, z + 2, x < 0 ? kFromLeft : kFromRight));
  }
  Dashes(s.Along(0, 0, 0, 40), kYellow);
  Zebra(s.Along(-4, 42.4F, 4, 42.4F));
  Lorry(s.At(-23.5F, 47, 60), kBlue, kChalk, "MEGA MART");
  Lorry(s.At(23, 47, -70), kRed, kChalk, "MEGA MART");
  Bus(s.At(-9, 11, 80), kTeal), Ambulance(s.At(9, 11, -60));
  BurningCar(s.At(10, 30.5F, 80)), OverturnedCar(s.At(-13, 31, 60), kYellow);
  // Along is called on the shifted site, so its numbers are relative to x. The barriers cover -6.5
  // to -3.5 and 3.5 to 6.5, leaving 7 units open in the middle.
  for (const float x : {-5.0F, 5.0F}) Sandbags(s.At(x, 15).Along(-1.5F, 0, 1.5F, 0));
  Each(s, Tree, {{-27, 14}, {-27, 26}, {-27, 37}, {27, 16}, {27, 27}, {27, 38}, {-25, 56}, {25, 56}});
  Each(s, Planter, {{-12, 46}, {-6, 46}, {6, 46}, {12, 46}});
  Each(s, Bin, {{-8.5F, 46}, {9, 46}});
  Neglect(s, -18, 16, 18, 44);
  Manhole(s.At(-9, 42.5F), "west"), Manhole(s.At(12, 42.5F), "east"), Manhole(s.At(0, 38), "aisle");
  Lair(s.At(-23, 51), "dock");
  Lair(s.At(23, 51), "ramp");
}

void Ballpark(Site s) {
  // Lays five bands, starting at z 12, 20, 28, 36 and 44. Each is 4 deep in a step of 8, so the
  // ground between them shows as the alternate stripe.
  for (float z = 12; z < 52; z += 8) s.Pave(-18, z, 18, z + 4, kLawn.Shaded(1.12F));
  s.Pave(-22, 6, -18, 54, kRust.On(Grain::Dirt)), s.Pave(18, 6, 22, 54, kRust.On(Grain::Dirt));
  for (const float z : {12.0F, 32.0F, 52.0F}) Line(s.Along(-16, z, 16, z), kChalk, 0.25F);
  for (const float x : {-16.0F, 16.0F}) Line(s.Along(x, 12, x, 52), kChalk, 0.25F);
  // Both profile points have height 0, so the lathe makes a flat ring. Its radii of 5 and 4.75
  // give it the 0.25 width of the pitch lines, and the 0.02 lift keeps it out of the plane of the
  // ground.
  s.At({0, 0.02F, 32}).Lathe({{5, 0}, {4.75F, 0}}, kChalk, 20);
  for (const float x : {-3.5F, 3.5F}) s.Rod({x, 0, 52}, {x, 2.5F, 52}, 0.15F, kChalk);
  s.Rod({-3.5F, 2.5F, 52}, {3.5F, 2.5F, 52}, 0.15F, kChalk);
  Platform(s.At(0, 0.5F), {4, 4}, 4.5F, kBlue);
  // The mark's height repeats the platform's 4.5, so the two must be changed together.
  s.At({0, 4.5F, 1.6F}).Name("commentary");
  Bleachers(s.At(-22.5F, 36, kFromLeft), 24), Bleachers(s.At(22.5F, 36, kFromRight), 24);
  Signboard(s.At(0, 57), "HOME 3 : 2 GUEST", 12, 4.5F);
  Shed(s.At(-11, 55), 6, kBlue.On(Grain::Siding)), Shed(s.At(12, 55), 6, kYellow.On(Grain::Siding));
  // The turn is computed from x so that the pairs mirror each other: -40 and 40 at z 52, -90 and
  // 90 at z 21.
  for (const float x : {-20.0F, 20.0F}) Floodlight(s.At(x, 52, x * 2)), Floodlight(s.At(x, 21, x * 4.5F));
  Each(s, Tree, {{-27, 55}, {-19, 58}, {20, 58}, {27, 54}, {-26, 12}, {26, 14}, {-5, 60}});
  Tent(s.At(-12, 27, -30), Motif::RedCross), Tent(s.At(13, 32, 35), Motif::RedCross);
  Ambulance(s.At(8, 23, 60));
  Each(s, Cot, {{-7, 26}, {-7.5F, 22.5F}, {9, 31}});
  Each(s, Luggage, {{-3, 24}, {4, 36}, {-5, 41}});
  Each(s, Supplies, {{-9, 20}, {10, 42}});
  Each(s, OilDrum, {{5, 26.5F}, {-8.5F, 38}});
  Scatter(s, Litter, 22, -15, 16, 15, 50), Scatter(s, Blood, 8, -12, 20, 12, 50), Scatter(s, Tuft, 60, -15, 14, 15, 40);
  Burrow(s.At(-6, 48), "wing"), Burrow(s.At(5, 46), "penalty");
  Lair(s.At(-9.6F, 60), "changing");
  Lair(s.At(10.6F, 60), "kiosk");
}

void BackAlley(Site s) {
  s.Pave(-4, -2, 4, 42, kQuay), s.Pave(-12, 20, 12, 24, kGravel);
  // The two stretches hold five and three garages, 20 / 4 and 12 / 4. The break between z 20 and
  // 24 is where the gravel crosses, and the "gap" lair lies in it at z 22.
  s.Along(-4, 0, -4, 20).Bays(4, Garage), s.Along(-4, 24, -4, 36).Bays(4, Garage);
  BoardFence(s.Along(4, 19, 4, 0));
  Stores(s.Along(4.2F, 41, 4.2F, 23));
  Houses(s.Along(7, 20, 7, -2)), Houses(s.Along(-13, 0, -13, 48));
  Stores(s.Along(-12, 44, 15, 44), {"", "HARDWARE"});
  PowerLine(s.Along(-3.5F, 9, -3.5F, 43));
  Washing(s.Along(-3.5F, 26, 4.4F, 27), 5.6F);
  Posters(s.At(3.9F, 12, kFromRight));
  s.At(3.9F, 16, kFromRight).Sign("KEEP OUT", {0, 1.4F, 0}, 2.4F);
  Dumpster(s.At(-3, 14, kFromLeft)), Dumpster(s.At(3.2F, 35, kFromRight));
  Each(s, Bin, {{3.3F, 10.2F}, {3.2F, 11.1F}, {-3.2F, 27}});
  Each(s, RubbishBags, {{3.2F, 12.4F}, {-3.3F, 10}, {-3, 33}});
  Each(s, Tree, {{6, 21.5F}, {-11, 39}, {20, 28}, {22, 50}, {-24, 54}});
  FireDrum(s.At(2.9F, 17.5F)), Tyres(s.At(-3.2F, 18.5F)), Pallets(s.At(-3, 30));
  Verge(s, 3.3F, 6, 3.9F, 19);
  // The second pass overlaps the first, so the part of the alley up to z 22 is treated twice.
  Neglect(s, -3.5F, 6, 3.5F, 42), Neglect(s, -3.5F, 6, 3.5F, 22);
  Manhole(s.At(0.2F, 13), "drain");
  Scaffold(s.At(2.7F, 27, kFromRight), "scaffold");
  Lair(s.At(-6, 22, kFromLeft), "gap");
  Lair(s.At(-6.5F, 39, kFromLeft), "corner");
}

void School(Site s) {
  s.Pave(-20, 0, 20, 14, kAsphalt), s.Pave(-20, 14, 20, 44, kPavement), s.Pave(-18, 22, -6, 38, kLawn), s.Pave(6, 22, 18, 38, kLawn);
  Kerb(s.Along(-20, 14, 20, 14)), Zebra(s.Along(0, 8, 0, 13.5F));
  // Shared by four buildings, so an edit here changes the whole pair at the back and the pair at
  // the sides.
  const Design wing{.width = 15, .depth = 10, .roof = Roof::Hip, .pitch = 0.5F, .window = Motif::Leaded};
  Building(s.At(-12, 45), wing), Building(s.At(12, 45), wing);
  Building(s.At(0, 43), {.depth = 12, .storeys = 3, .roof = Roof::Gable, .window = Motif::Leaded, .door = Motif::OldDoor});
  Tower(s.At({0, 9, 46}), {.width = 3.4F, .height = 7, .spire = 3, .wall = kChalk.On(Grain::Siding)});
  Canopy(s.At(0, 41.4F), {8, 3}, kChalk);
  s.Sign("LINDEN SCHOOL", {0, 4.7F, 39.9F}, 6);
  Building(s.At(-20, 28, kFromLeft), wing), Building(s.At(20, 28, kFromRight), wing);
  for (const float side : {-1.0F, 1.0F}) {
    Wall(s.Along(side * 6, 19, side * 19, 19), 0.7F, kBrick);
    // The offset of 5 is not multiplied by side. That gives -17 to -7 on the left, still in rising
    // order; mirroring both corners would hand Verge a negative area.
    Lantern(s.At(side * 5.2F, 19)), Verge(s, side * 12 - 5, 22, side * 12 + 5, 34);
    Sandbags(s.Along(side * 1.3F, 7.4F, side * 3.8F, 6.4F), 0.7F);
  }
  Bus(s.At(-9, 31, 65), kYellow), Bus(s.At(11, 35, -75), kYellow);
  Swing(s.At(10, 25, -20)), Flagpole(s.At(4.6F, 33), Motif::Crest);
  Each(s, Tree, {{-14, 23}, {16, 23}, {-25, 45}, {25, 47}});
  Each(s, Bin, {{-4.5F, 22}, {5.5F, 16}});
  PoliceCar(s.At(-6.5F, 13, 60));
  Neglect(s, -7, 8, 7, 40), Scatter(s, Puddle, 7, -6, 9, 6, 30);
  // The porch canopy is centred on z 41.4 and is 3 deep, so 41.4 - 1.5 = 39.9 is its front edge.
  // The school sign uses the same z.
  Ledge(s.At(1.5F, 39.9F), "porch");
  Manhole(s.At(-1.5F, 29), "drain");
  Lair(s.At(-9.2F, 33.6F), "left");
  Lair(s.At(10.6F, 37.6F), "right");
}

void Park(Site s) {
  s.Pave(-2, 0, 2, 40, kEarth), s.Pave(-8, 34, 12, 52, kEarth), s.Pave(-20, 14, -6, 28, kWater);
  // Runs along the pond's full length, 0.3 units outside its edge at x -6.
  Railing(s.Along(-5.7F, 14, -5.7F, 28), kIron);
  Bandstand(s.At(2, 46));
  // Both sides use a spacing of 12, but the left one starts 6 further on, so the lanterns
  // alternate along the path instead of facing each other.
  s.Along(2.8F, 9, 2.8F, 33).Posts(12, Lantern), s.Along(-2.8F, 15, -2.8F, 39).Posts(12, Lantern);
  Bench(s.At(3, 13, kFromRight)), Bench(s.At(-3.2F, 21, kFromLeft)), Bench(s.At(3, 27, kFromRight));
  Statue(s.At(8, 23, 30)), Swing(s.At(-11, 37, -25));
  Hedge(s.Along(6, 31, 15, 29), 2.3F), Hedge(s.Along(-16, 44, -6, 45), 2.3F), Hedge(s.Along(10, 47, 18, 44), 2.3F);
  Stall(s.At(9, 38, 50));
  Each(s, Tree, {{6, 13}, {13, 19}, {-9, 9}, {-8, 31}, {-19, 34}, {17, 35}, {-12, 50}, {13, 53}, {-3, 56}, {22, 24}, {-24, 20}, {23, 48}, {-23, 48}, {18, 8}});
  Each(s, Pine, {{-18, 56}, {6, 57}, {21, 57}, {26, 36}});
  Each(s, Bush, {{4.6F, 17}, {5, 10}, {-4.4F, 11}, {-4.5F, 30}, {5.5F, 33}, {11, 25}});
  Each(s, Bin, {{2.9F, 15}, {-3, 33}});
  Verge(s, 2.2F, 6, 10, 32), Verge(s, -5.5F, 6, -2.2F, 32);
  Scatter(s, Leaves, 12, -2, 7, 2, 36), Scatter(s, Blood, 5, -2, 12, 6, 40);
  Burrow(s.At(4.8F, 21), "flowerbed"), Burrow(s.At(-4, 41), "lawn");
  // The three lairs each lie behind one of the hedges. At x 9 the first hedge is at about z 30.3,
  // so z 32 is beyond it; shifting a hedge alone would uncover its lair.
  Lair(s.At(9, 32), "hedge");
  Lair(s.At(-9, 46.4F), "thicket");
  Lair(s.At(13, 47.8F), "gate");
  // Passes a MarkKind explicitly, unlike the other Name calls here, which rely on the default.
  s.At({1, 0.9F, 44.5F}).Name("stage", MarkKind::Deck);
}

void Motel(Site s) {
  // The pool is inset by 2 units on every side of its pavement, so resize both patches together.
  s.Pave(-20, 10, 20, 50, kAsphalt), s.Pave(4, 26, 18, 38, kPavement), s.Pave(6, 28, 16, 36, kWater);
  const Design rooms{.width = 30, .depth = 7, .wall = kRose.On(Grain::Plaster), .roof = Roof::Hip, .roofing = kTeal.On(Grain::Shingles), .pitch = 0.5F};
  Building(s.At(0, 53), rooms), Building(s.At(-22, 32, kFromLeft), rooms);
  // The braced list lives until the loop ends, so binding its sites by reference is valid. Each
  // site is 1 unit in front of the matching wing, and the body works in that site's frame, so one
  // set of numbers serves both directions.
  for (const Site& wing : {s.At(0, 52), s.At(-21, 32, kFromLeft)}) {
    Canopy(wing, {30, 2}, kTeal);
    // The canopy reaches 1 unit forward of its centre, so -0.9 sets the railing just inside its
    // front edge.
    Railing(wing.Up(4).Along(-15, -0.9F, 15, -0.9F), kChalk);
  }
  Building(s.At(22, 40, kFromRight), {.width = 12, .storeys = 1, .wall = kRose.On(Grain::Plaster), .trim = kTeal, .shop = "LAUNDRY", .awning = kTeal});
  Signboard(s.At(14, 45, 20), "STARLITE MOTEL", 10, 6.5F);
  Building(s.At(2, 8, 180), {.width = 12, .wall = kDarkBrick});
  s.At({2, 6.6F, 7}).Name("roof");
  Parking(s.Along(-13, 22, -13, 42), 0.6F), Parking(s.Along(-12, 45, -3, 45), 0.7F);
  Each(s, Parasol, {{5, 37}, {17, 27}, {17, 37}});
  Railing(s.Along(4.2F, 26.2F, 17.8F, 26.2F), kChalk);
  Van(s.At(8, 46, 75), kOrange), BurningCar(s.At(-7, 30, 30));
  Each(s, Tree, {{23, 26}, {24, 53}, {-22, 54}, {22, 14}, {-16, 12}});
  Each(s, Bin, {{-6, 41}, {3, 24}});
  Each(s, Luggage, {{-2, 36}, {1, 44}});
  StreetLamp(s.At(3.4F, 32, kFromRight));
  Neglect(s, -12, 20, 4, 50);
  Ledge(s.At(2.5F, 51), "gallery");
  Manhole(s.At(-9, 42), "drain");
  Lair(s.At(-17.5F, 56), "laundry");
  Lair(s.At(17, 58), "office");
}

void Churchyard(Site s) {
  s.Pave(-2, 0, 2, 40, kGravel), s.Pave(-8, 32, 10, 42, kGravel);
  const Paint boards = kChalk.On(Grain::Siding);
  Nave(s.At(-1, 44), {10, 7, 15}, boards, kSlates);
  Tower(s.At(6.4F, 42), {.width = 4.6F, .height = 12, .spire = 7, .wall = boards, .roofing = kSlates});
  Crypt(s.At(-10, 30, -35)), Crypt(s.At(12, 33, 40));
  for (const float side : {-1.0F, 1.0F}) {
    for (const float z : {12.0F, 16.5F, 21.0F, 25.5F}) s.Along(side * 4.6F, z, side * 13, z).Posts(2.2F, Grave);
    Wall(s.Along(side * 18, 8, side * 18, 50), 1.5F, kGranite), Wall(s.Along(side * 3.4F, 8, side * 17.6F, 8), 0.7F, kGranite);
    // As with the lawns in School, only the centre is mirrored: the strips are -11.5 to -2.5 and
    // 2.5 to 11.5, both in rising order.
    Scatter(s, Tuft, 45, side * 7 - 4.5F, 9, side * 7 + 4.5F, 30);
    s.Along(side * 22, 14, side * 22, 56).Posts(8, Pine);
  }
  Each(s, Lantern, {{2.8F, 13}, {-2.8F, 22}, {2.8F, 31}, {-5, 40}});
  Each(s, DeadTree, {{7.5F, 19}, {-8, 23}, {-12, 42}, {15, 27}});
  Each(s, Cypress, {{-8.5F, 45}, {11, 45}, {-14, 50}, {14, 51}});
  Bin(s.At(3, 17));
  Scatter(s, Leaves, 12, -3, 7, 3, 36), Scatter(s, Blood, 5, -2, 10, 2, 38);
  Burrow(s.At(-3.4F, 27.5F), "grave"), Burrow(s.At(4.2F, 28), "tomb"), Burrow(s.At(3.2F, 22.6F), "mound");
  Lair(s.At(-12, 36.8F), "crypt");
  Lair(s.At(15.6F, 38.6F), "vault");
  s.At(0, 39).Name("portal");
}

void FireStation(Site s) {
  Road(s.Along(0, -2, 0, 44), 12);
  s.Pave(-30, 42, 30, 50, kAsphalt), s.Pave(-12, 18, -6, 36, kQuay);
  Building(s.At(-11, 27, kFromLeft), {.width = 18, .depth = 10, .trim = kCream, .window = Motif::Leaded, .door = Motif::Roller});
  // The building is 18 wide around z 27, so it covers 18 to 36. Doors 5 wide at 22 and 32 span
  // 19.5 to 24.5 and 29.5 to 34.5, which fits. The local -0.2 brings them forward of the wall.
  for (const float z : {22.0F, 32.0F}) s.At(-10.9F, z, kFromLeft).Decal(Motif::Roller, {0, 1.4F, -0.2F}, {5, 2.8F}, Cut::Square, kRed);
  Signboard(s.At({-10.5F, 6.6F, 27}, -60), "FIRE STATION 7", 8, 0.3F);
  Tower(s.At(-14, 37), {.width = 4, .height = 13, .spire = 2, .wall = kBrick, .roofing = kSlates});
  Stores(s.Along(-8.5F, 0, -8.5F, 17), {"", "HARDWARE"});
  // The rows leave z 18 to 22 open, and the "alley" lair uses that break.
  Stores(s.Along(8.5F, 40, 8.5F, 22), {"PIZZA", "PHARMACY"}), Stores(s.Along(8.5F, 18, 8.5F, 0), {"LAUNDRY"});
  Stores(s.Along(-27, 52, 27, 52), {"", "", "BOOKS", "MEGA MART"});
  FireEngine(s.At(-6, 24, -65));
  TrafficLight(s.At(6.6F, 40)), Zebra(s.Along(-5.5F, 41, 5.5F, 41));
  StreetLamp(s.At(6.6F, 24, kFromRight)), StreetLamp(s.At(-6.6F, 16, kFromLeft));
  Roadblock(s.At(-5.2F, 11, 10)), Roadblock(s.At(5.6F, 11.5F, -12));
  BurningCar(s.At(4.4F, 36, -25)), BusShelter(s.At(7.2F, 30, kFromRight));
  Each(s, Tree, {{-24, 10}, {23, 12}, {24, 32}});
  Each(s, Bin, {{6.8F, 15}, {-7, 13}});
  Each(s, TrafficCone, {{3.2F, 10}, {-3, 12}, {-2.5F, 21}});
  Neglect(s, -6, 7, 6, 46);
  OverCar(s.At(-1.5F, 35), "car");
  Manhole(s.At(2, 27), "drain");
  Lair(s.At(11, 20, kFromRight), "alley");
  Lair(s.At(-7.4F, 26.8F), "engine");
  Lair(s.At(11.5F, 43, kFromRight), "junction");
}

// The survivors' yard: the lobby's figure stands before the house, and the chests are opened beside the garage.
void Safehouse(Site s) {
  s.Pave(-6, 0, 6, 20, kQuay), s.Pave(14, 0, 28, 16, kQuay);
  House(s.At(-3, 22), 9), Garage(s.At(4.4F, 20), 5);
  s.Sign("ALIVE INSIDE", {-3, 3.3F, 19.7F}, 4);
  Pickup(s.At(3.6F, 14.5F, 35), kRed);
  Sandbags(s.Along(-6, 13, -2, 14.5F)), FireDrum(s.At(-1.8F, 11.6F)), Supplies(s.At(-4, 11.5F));
  FairyLights(s.Along(-7, 16, 7, 17), 4.4F), StreetLamp(s.At(7, 17, kFromRight)), Lantern(s.At(-7, 16));
  BoardFence(s.Along(-9, 2, -9, 24)), BoardFence(s.Along(11, 24, 11, 8));
  Each(s, Tree, {{-11.5F, 21}, {9, 27}, {-15, 10}, {3, 33}, {-20, 36}, {18, 34}});
  Houses(s.Along(-19, 2, -19, 30)), Houses(s.Along(30, 50, -30, 50));
  WaterTower(s.At(-8, 37));
  Verge(s, -9, 6, -6, 20), Verge(s, 6, 6, 11, 20), Scatter(s, Leaves, 10, -5, 6, 5, 18), Neglect(s, -5, 8, 5, 19);
  s.At(0, 8).Name("lobby");

  // Twelve units in bays of 4 make three garages.
  s.Along(15, 13, 27, 13).Bays(4, Garage);
  FairyLights(s.Along(15, 12.6F, 27, 12.6F), 3);
  Each(s, Supplies, {{16.5F, 11.4F}, {25.5F, 11.2F}});
  Crates(s.At(26.4F, 8)), Pallets(s.At(15.6F, 8.4F)), Tyres(s.At(18.6F, 12.2F));
  Scatter(s, Leaves, 8, 16, 4, 26, 12);
  // This is the exact centre of the second paved yard, x 14 to 28 and z 0 to 16.
  s.At(21, 8).Name("chests");
}

void Streets(Site s) {
  Pave(s, kAsphalt, kPavement, kLawn);
  for (const Stretch& edge : Edges(s, 2)) Kerb(edge);
  // These lines lie 0.1 inside z -6 and x 36, two of the limits that Outskirts paves to.
  Dashes(s.Along(-30, -5.9F, 30, -5.9F), kYellow), Dashes(s.Along(35.9F, 0, 35.9F, 60), kYellow);
  AnyCar(s.At(s.Roll(10, 25), -3.2F, 90)), AnyCar(s.At(33.2F, s.Roll(10, 50)));
  StreetLamp(s.At(-12, -1.5F));
}

// Dresses a rim cell using the second site only. The unnamed parameters are there because the
// function has to match the type of the rim member.
void Outskirts(Site, Site s, int) {
  s.Pave(-36, -6, 36, 66, kLawn), s.Pave(-36, -6, 36, 0, kAsphalt);
  Houses(s.Along(-36, 4, 36, 4));
  Scatter(s, Tree, 9, -35, 15, 35, 26);
  Highrise(s.At(s.Roll(-25, 25), 34), 12);
  Hill(s.At(0, 60), {48, 16, 24}, kGreen);
}

}  // namespace

// Twelve plots over four columns fill three rows exactly. The plot functions have internal
// linkage, so a new one is reachable only once it is listed here.
District Suburb() {
  return {.name = "Suburb",
          .origin = {200, 0, 200},
          .columns = 4,
          .plots = {{"Safehouse", Safehouse}, {"MapleStreet", MapleStreet}, {"Diner", Diner}, {"BackAlley", BackAlley},
                    {"FillingStation", FillingStation}, {"Park", Park}, {"School", School}, {"FireStation", FireStation},
                    {"Churchyard", Churchyard}, {"Supermarket", Supermarket}, {"Ballpark", Ballpark}, {"Motel", Motel}},
          .streets = Streets,
          .rim = Outskirts};
}

}  // namespace forge
