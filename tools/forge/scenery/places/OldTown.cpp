/*
 * Builds ten old town plots and the lots round them, mostly from runs of house fronts that enclose
 * a street, square or canal. OldTown() returns the builders as function pointers together with the
 * grid they fill; they share no state, and each adds to the site it receives. Fronts on the left
 * are given from near to far and those on the right from far to near, because a stretch faces one
 * side of its direction and both must look inwards. The gaps between runs belong to the design:
 * many lairs lie in them, so a run cannot be lengthened without a look at the spots at the end of
 * the builder.
 */
#include "scenery/places/District.h"
#include "scenery/props/Props.h"

// The old town: gables, cobbles, lanterns and canals.
namespace forge {
namespace {

// The surfaces overlap on purpose: lawn first, then the moat from z 20 to 28, then the cobbled
// road that crosses it. The road comes last or the way to the gate would be under water.
void TownGate(Site s) {
  s.Pave(-30, 0, 30, 34, kLawn);
  s.Pave(-28, 20, 28, 28, kWater);
  s.Pave(-4, -2, 4, 34, kCobbles);
  Archway(s.At(0, 33), {9, 10, 4}, {6, 6}, kSandstone);
  // The roof sits on the archway, whose height is 10, and in the middle of its depth: 33 plus half
  // of 4. Turned by 90 degrees, it needs the sides in the order 4, 9 to cover a gate 9 wide and 4
  // deep.
  PitchedRoof(s.At({0, 10, 35}, 90), {4, 9}, 2.6F, {.wall = kSandstone, .roofing = kTiles});
  // Fills the wall above the opening: 2.8 high round a centre at 8, it reaches from 6.6 to 9.4,
  // between the arch at 6 and the top at 10.
  s.Decal(Motif::Crest, {0, 8, 33}, {2.2F, 2.8F});
  for (const float side : {-1.0F, 1.0F}) {
    // The round towers stand between the gate, which ends 4.5 from the middle, and the
    // battlements, which begin at 10.
    RoundTower(s.At(side * 7.2F, 34), 3, 12);
    Wall(s.Along(side * 3.8F, 18, side * 3.8F, 30), 0.7F, kSandstone);
    Lantern(s.At(side * 4.6F, 16.5F));
    FireDrum(s.At(side * 3, 31.6F));
    // Only the centre is mirrored, not the 3.8 to either side of it. That keeps the smaller x
    // first on both sides: -11.8 to -4.2 on the left, 4.2 to 11.8 on the right.
    Scatter(s, Tuft, 45, side * 8 - 3.8F, 7, side * 8 + 3.8F, 19);
  }
  Battlement(s.Along(-30, 34, -10, 34), 6);
  Battlement(s.Along(10, 34, 30, 34), 6);
  Townhouses(s.Along(-27, 52, 27, 52), {"", "", "", "BAKERY", "BOOKS"});
  Townhouses(s.Along(-10, 40, -10, 50));
  Townhouses(s.Along(10, 50, 10, 40));
  Tower(s.At(-21, 41), {.height = 19});
  Each(s, Tree, {{-12, 15}, {15, 17}, {-21, 12}, {24, 11}, {21, 31}});
  Each(s, Bush, {{6, 18.5F}, {-7, 18.6F}, {9.5F, 18.8F}, {12, 31}, {-13, 31}});
  Boat(s.At(13, 24, 80), kGreen);
  OverturnedCar(s.At(7, 13, 40), kCream);
  Van(s.At(-7.5F, 12, -25), kTeal);
  RoadSign(s.At(4.4F, 11), Motif::NoEntry);
  Bunting(s.Along(-10, 45, 10, 46), 6);
  Each(s, Bin, {{2.8F, 15}, {-4, 46}});
  Luggage(s.At(1.8F, 11));
  Stall(s.At(5, 47, 20));
  Neglect(s, -3.4F, 7, 3.4F, 50);
  Manhole(s.At(-1, 25), "bridge");
  Manhole(s.At(0.5F, 47), "drain");
  Lair(s.At(-6.5F, 38.4F, kFromLeft), "left");
  Lair(s.At(6.5F, 38.4F, kFromRight), "right");
}

void Market(Site s) {
  s.Pave(-10, 14, 16, 36, kFlagstones);
  Building(s.At(1, 46), {.width = 18,
                         .depth = 10,
                         .storeys = 3,
                         .wall = kRose.On(Grain::Plaster),
                         .roof = Roof::Eaves,
                         .roofing = kTiles,
                         .pitch = 1,
                         .window = Motif::Leaded,
                         .door = Motif::OldDoor});
  // The arcade runs 3 in front of the building and is exactly as wide: 18 round x 1 gives -8 to
  // 10.
  Arcade(s.Along(-8, 43, 10, 43), kSandstone);
  Tower(s.At(12.6F, 43), {.height = 15, .spire = 6});
  Townhouses(s.Along(-29, 46, -11, 46), {"", "FLOWERS", "BUTCHER"});
  Townhouses(s.Along(-15, 4, -15, 42), {"", "", "", "BAKERY", "", "BOOKS"});
  Townhouses(s.Along(20, 56, 20, 33), {"", "ANTIQUES", "CAFE LUNA"});
  // Starts 4 nearer than the row before it ends. The opening from z 29 to 33 is the passage where
  // a lair lies at 31.
  Townhouses(s.Along(20, 29, 20, 4), {"HOTEL KRONE", "", "BUTCHER"});
  Fountain(s.At(6, 27));
  Stall(s.At(-8.5F, 17, -50));
  Stall(s.At(-8, 24, -65));
  Stall(s.At(4.5F, 14.5F, 55));
  Stall(s.At(11.5F, 19, 40));
  Stall(s.At(-6, 32, -25));
  Stall(s.At(14, 34, 35));
  Bunting(s.Along(-15, 22, 20, 17), 7.2F);
  Bunting(s.Along(-15, 30, 20, 36), 8);
  Each(s, Lantern, {{-5, 21}, {9, 22}, {0, 37}});
  Each(s, Crates, {{6.5F, 10.5F}, {-10, 28}, {15, 22}});
  Each(s, Cask, {{-6.6F, 14.6F}, {7, 16.6F}});
  Each(s, Bin, {{0.9F, 13}, {10, 31}});
  Tree(s.At(-12, 39));
  Tree(s.At(17, 41));
  Neglect(s, -8, 8, 14, 42);
  Scatter(s, Leaves, 10, -6, 9, 6, 22);
  Ledge(s.At(-1, 42.8F), "arcade");
  Manhole(s.At(-1.5F, 28), "drain");
  OverWall(s.At(9.5F, 36.5F, 20), "barricade", kPlanks);
  Lair(s.At(23, 31, kFromRight), "passage");
  Lair(s.At(-17.5F, 44, kFromLeft), "corner");
}

// The bridge spans x -2 to 4, so the plot is symmetrical about x 1 rather than 0. The tower that
// closes the view stands at 1, and the two lairs lie 8 to either side of it.
void CanalBridge(Site s) {
  s.Pave(-28, 16, 28, 26, kWater);
  s.Pave(-2, 14, 4, 28, kFlagstones);
  // The walls reach 0.5 past the water at both ends. The lanterns repeat these end points and are
  // raised by 0.7 to stand on the walls instead of inside them.
  for (const float x : {-2.0F, 4.0F}) {
    Wall(s.Along(x, 15.5F, x, 26.5F), 0.6F, kSandstone);
    Lantern(s.At({x, 0.7F, 15.5F}));
    Lantern(s.At({x, 0.7F, 26.5F}));
  }
  // The railings stop 0.6 short of the bridge walls on either side, which leaves the crossing
  // open.
  Railing(s.Along(-28, 15.7F, -2.6F, 15.7F), kIron);
  Railing(s.Along(4.6F, 15.7F, 28, 15.7F), kIron);
  QuayEdge(s.Along(-28, 26, -3, 26));
  QuayEdge(s.Along(5, 26, 28, 26));
  Townhouses(s.Along(-30, 33, -3, 33), {"", "BOOKS", "", "CAFE LUNA"});
  Townhouses(s.Along(5, 33, 30, 33), {"FLOWERS", "", "ANTIQUES"});
  Townhouses(s.Along(-22, 51, -2, 51));
  Townhouses(s.Along(4, 51, 24, 51));
  // At a width of 5.6 the tower covers x -1.8 to 3.8 and just fits between the house rows, which
  // end at -2 and 4.
  Tower(s.At(1, 52), {.width = 5.6F, .height = 17, .wall = kBrick});
  Townhouses(s.Along(-16, 0, -16, 13));
  Townhouses(s.Along(18, 13, 18, 0));
  Boat(s.At(-10, 22.5F, 85), kRed);
  Boat(s.At(14, 22, -95), kBlue);
  FairyLights(s.Along(-3, 34, 5, 34), 5);
  Each(s, Tree, {{-15, 29}, {12, 29}});
  Each(s, Parasol, {{-7, 30}, {8.4F, 12}});
  Each(s, Planter, {{-4.5F, 14}, {6.4F, 14.2F}});
  Each(s, Bin, {{-3, 13.2F}, {5.6F, 29}});
  Bench(s.At(-7.5F, 13.6F, 180));
  Neglect(s, -1.4F, 16, 3.4F, 48);
  Neglect(s, -6, 7, 7, 14);
  Manhole(s.At(0.5F, 37), "drain");
  Lair(s.At(-7, 44, kFromLeft), "left");
  Lair(s.At(9, 44, kFromRight), "right");
}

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
  // The pairs are radius and height, from the foot to the tip, and are turned round the vertical
  // in 12 steps. The last radius is 0, which closes the top. At z 55.5 the dome stands over the
  // middle of a building that begins at 51 and is 9 deep.
  s.At({0, 12.5F, 55.5F}).Lathe({{4, 0}, {4, 2}, {3.3F, 4}, {1.8F, 5.3F}, {0.3F, 5.8F}, {0, 8}}, kCopper, 12);
  Portico(s.At(0, 51), 14);
  s.Sign("OPERA", {0, 6.5F, 47.95F}, 4.4F);
  // Turned by 180 degrees, the building faces away from the near side and extends from z 9 towards
  // 0.
  Building(s.At(-8, 9, 180),
           {.width = 12, .storeys = 3, .wall = kOchre.On(Grain::Plaster), .window = Motif::Shuttered});
  // A spot on the roof of the building above, 1 back from its front. The height is written out and
  // does not follow the number of storeys.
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

void LanternLane(Site s) {
  s.Pave(-2, -2, 0, 50, kFlagstones);
  Townhouses(s.Along(-4, 0, -4, 26), {"", "", "BOOKS", "BAKERY"});
  Townhouses(s.Along(-4, 29, -4, 42), {"", "CAFE LUNA"});
  Townhouses(s.Along(3.4F, 46, 3.4F, 20), {"ANTIQUES", "", "", "FLOWERS"});
  Townhouses(s.Along(3.4F, 17, 3.4F, 0), {"BUTCHER"});
  // The lane lies between fronts at x -4 and 3.4, so its middle is -0.3. At 8.6 wide the arch
  // reaches from -4.6 to 4 and cuts into the houses on both sides, which leaves no slit beside it.
  Archway(s.At(-0.3F, 34), {8.6F, 7.5F, 2.5F}, {6.4F, 4.8F}, kSandstone);
  s.Decal(Motif::LeadedLit, {-0.3F, 6.2F, 34}, {1.2F, 1.4F});
  Townhouses(s.Along(-16, 50, 16, 50), {"", "", "HOTEL KRONE"});
  Tower(s.At(2, 54), {.height = 22});
  // The strings across the lane end at -4.3 and 3.7, each 0.3 behind a house front, so that they
  // seem fixed to the walls.
  FairyLights(s.Along(-4.3F, 13, 3.7F, 15), 4.8F);
  FairyLights(s.Along(-4.3F, 23, 3.7F, 22), 5);
  Washing(s.Along(-4.3F, 31, 3.7F, 28), 7);
  FairyLights(s.Along(-4.3F, 41, 3.7F, 43), 5);
  Each(s, Lantern, {{2.8F, 22}, {-3.4F, 12}, {-3.3F, 39}});
  Each(s, Cask, {{2.7F, 12}, {2.6F, 13}, {-3.2F, 32}});
  Each(s, Bin, {{-3.2F, 24}, {2.7F, 40}});
  Each(s, RubbishBags, {{2.6F, 26}, {-3.2F, 16}, {2.6F, 38}});
  Each(s, Tree, {{-20, 14}, {-21, 36}, {20, 20}, {21, 40}});
  Neglect(s, -3.5F, 6, 3, 48);
  // Covers the nearer part of the same strip again, up to z 40, so that part gets more than the
  // end of the lane.
  Neglect(s, -3.5F, 6, 3, 40);
  Scaffold(s.At(2, 30.5F, kFromRight), "scaffold");
  Manhole(s.At(-0.6F, 41), "drain");
  Lair(s.At(-7, 45, kFromLeft), "top");
  // Lies in the gap of the left houses between z 26 and 29; the next one uses the gap on the right
  // between 17 and 20. Both are turned to come out into the lane.
  Lair(s.At(-7, 27.5F, kFromLeft), "left");
  Lair(s.At(6.4F, 18.5F, kFromRight), "right");
}

void TramStop(Site s) {
  // The x here is the left edge of a pavement 2 wide, hence -8 and 6 and not a mirrored pair. The
  // kerbs below stand on the inner edges, -6 and 6.
  for (const float x : {-8.0F, 6.0F}) s.Pave(x, -2, x + 2, 46, kFlagstones);
  for (const float x : {-6.0F, 6.0F}) Kerb(s.Along(x, 0, x, 46));
  for (const float x : {-2.4F, 2.4F}) Rails(s.Along(x, -4, x, 50), false);
  Townhouses(s.Along(-8, 0, -8, 33), {"", "", "", "BUTCHER", "BOOKS"});
  Townhouses(s.Along(-8, 37, -8, 46), {"BAKERY"});
  Townhouses(s.Along(8, 45, 8, 0), {"CAFE LUNA", "HOTEL KRONE", "", "FLOWERS"});
  Townhouses(s.Along(-25, 52, -5, 52));
  Townhouses(s.Along(5, 52, 25, 52));
  Archway(s.At(0, 51), {10, 9, 4}, {6, 5}, kBrick);
  s.Decal(Motif::Clock, {0, 7, 51}, Vec2(2.6F), Cut::Round);
  PitchedRoof(s.At({0, 9, 53}), {10, 4}, 3, {.wall = kBrick, .roofing = kCopper});
  // Stands 1 beside the right track and is turned by 12 degrees, as if it had left the rails.
  Tram(s.At(3.4F, 38, 12));
  BurningCar(s.At(-4.6F, 30, -20));
  BusShelter(s.At(7, 28, kFromRight));
  for (const float z : {22.0F, 42.0F}) Bunting(s.Along(-8, z, 8, z + 1), 5.8F);
  Each(s, Lantern, {{-6.5F, 24}, {6.5F, 33}, {-6.5F, 42}});
  Each(s, Bin, {{4.6F, 24}, {-5, 39}});
  Each(s, Luggage, {{2.5F, 22}, {-1.5F, 27}});
  Each(s, Tree, {{-22, 20}, {22, 26}});
  for (const float side : {-1.0F, 1.0F}) Sandbags(s.Along(side * 1.3F, 7.4F, side * 3.8F, 6.4F), 0.7F);
  Neglect(s, -6, 10, 6, 50);
  Manhole(s.At(-0.4F, 33), "drain");
  Lair(s.At(4.4F, 44.4F), "tram");
  Lair(s.At(-10.5F, 35, kFromLeft), "alley");
  Lair(s.At(-4.4F, 57), "depot");
}

void PalaceGarden(Site s) {
  s.Pave(-30, 0, 30, 60, kLawn);
  s.Pave(-4, 0, 4, 50, kEarth.Shaded(1.2F));
  s.Pave(-28, 28, 28, 36, kEarth.Shaded(1.2F));
  s.Pave(-30, 44, 30, 60, kFlagstones);
  Design wing{.width = 15,
              .wall = kOchre.On(Grain::Plaster),
              .roof = Roof::Eaves,
              .roofing = kSlates,
              .window = Motif::Leaded,
              .door = Motif::OldDoor};
  // One design serves for all three parts, so the order counts. Both wings are built before
  // storeys and width are changed for the middle part; set earlier, the changes would reach the
  // wings too. The widths fit without a gap: the wings at 14 begin at 14 - 7.5 = 6.5, which is
  // half of the middle part's 13.
  Building(s.At(-14, 52), wing);
  Building(s.At(14, 52), wing);
  wing.storeys = 3;
  wing.width = 13;
  Building(s.At(0, 51), wing);
  Portico(s.At(0, 51), 9);
  for (const float side : {-1.0F, 1.0F}) {
    RoundTower(s.At(side * 24, 54), 2.6F, 9);
    // The first two hedges and the pair along z enclose a bed on each side of the path, from x 5.5
    // to 20 and z 18 to 26.5. The flower box lies in its middle, at about 12.7 and 22.2. The third
    // hedge, at 37.5, runs along the far side of the cross path.
    for (const float z : {18.0F, 26.5F, 37.5F}) Hedge(s.Along(side * 5.5F, z, side * 20, z), 0.8F);
    for (const float x : {5.5F, 20.0F}) Hedge(s.Along(side * x, 18.5F, side * x, 26), 0.8F);
    s.Box({side * 12.7F, 0, 22.2F}, {10, 0.25F, 4}, (side < 0 ? kRed : kAmber).On(Grain::Leaves));
    s.Box({side * 14, 0, 40.5F}, {10, 0.25F, 2.4F}, kRose.On(Grain::Leaves));
    s.Along(side * 23, 14, side * 23, 26).Posts(6, Cypress);
    Statue(s.At(side * 6.6F, 41));
    Lantern(s.At(side * 4.4F, 28));
    Tree(s.At(side * 28, 41));
    Bench(s.At(side * 12, 35.6F));
  }
  Fountain(s.At(0, 32));
  Each(s, Bin, {{-9, 45}, {10, 35}});
  Neglect(s, -20, 44, 20, 49);
  Scatter(s, Blood, 8, -18, 29, 18, 35);
  Scatter(s, Leaves, 14, -18, 28, 18, 36);
  Burrow(s.At(-19, 32), "west");
  Burrow(s.At(19, 32), "east");
  Manhole(s.At(0, 45.5F), "steps");
  Lair(s.At(-28, 56), "stables");
}

void Brewery(Site s) {
  const Design works{.width = 18,
                     .depth = 10,
                     .storeys = 3,
                     .wall = kBrick,
                     .roof = Roof::Stepped,
                     .roofing = kSlates,
                     .pitch = 0.6F,
                     .trim = kCream,
                     .window = Motif::Factory,
                     .door = Motif::Roller};
  Building(s.At(-4, 40), works);
  s.Sign("HOLT BREWERY", {-4, 6.2F, 39.8F}, 9);
  LoadingDock(s.At(-6, 37.9F), 10, "dock");
  Smokestack(s.At(-16.5F, 44), 22);
  // Faces right from the left side of the yard, so its width of 21 runs along z, from 11.5 to
  // 32.5.
  Building(s.At(-17, 22, kFromLeft), {.width = 21,
                                      .wall = kCream.On(Grain::Timbered),
                                      .roof = Roof::Eaves,
                                      .roofing = kTiles,
                                      .pitch = 1,
                                      .trim = kBark,
                                      .window = Motif::Leaded,
                                      .door = Motif::OldDoor});
  Townhouses(s.Along(13, 32, 13, 2), {"CAFE LUNA"});
  Townhouses(s.Along(8, 50, 29, 50));
  for (const float x : {8.0F, 12.6F}) {
    s.At(x, 38).Lathe({{2, 0}, {2, 3}, {1.5F, 4.2F}, {0.35F, 5}, {0.3F, 9}}, kOrange.Shaded(0.9F), 12);
    // A square block for a round kettle. Its sides lie 1.7 from the centre, a little inside the
    // radius of 2, while its corners stick out to 2.4.
    s.Collider({x, 0, 38}, {3.4F, 4, 3.4F});
  }
  Lorry(s.At(-10.5F, 26, 55), kGreen, kCream, "HOLT BREWERY");
  Casks(s.At(7.6F, 14, 40));
  Casks(s.At(-9, 15, -40));
  Casks(s.At(8, 28, 60));
  // Raised by 1.2 because these casks stand on the loading dock and not in the yard. The dock
  // spans x -11 to -1.
  Casks(s.At({-9.4F, 1.2F, 38.8F}));
  Each(s, Cask, {{5.6F, 12.6F}, {-3.6F, 14}, {1.5F, 37}, {2.5F, 37.6F}});
  Each(s, OilDrum, {{5.8F, 17}, {-4.5F, 24}});
  Each(s, Parasol, {{10, 22}});
  Forklift(s.At(-7.5F, 33, 50));
  Pallets(s.At(-8, 19));
  FairyLights(s.Along(-17, 20, 13, 24), 6.4F);
  Lantern(s.At(6.5F, 20));
  Neglect(s, -9, 8, 8, 35);
  Scaffold(s.At(2.4F, 38.3F), "hoist");
  Manhole(s.At(-1.5F, 27), "drain");
  Lair(s.At(7.2F, 42), "vats");
  Lair(s.At(-9.6F, 29.3F), "lorry");
}

void MillCanal(Site s) {
  s.Pave(-14, 10, -4, 60, kWater);
  s.Pave(-14, 34, -4, 38, kPlanks);
  s.Pave(-4, 50, 30, 60, kLawn);
  // Four edges rather than two, because the plank bridge interrupts both banks from z 34 to 38.
  // The right bank runs towards the near side and the left one away from it, so that both face the
  // canal between them.
  QuayEdge(s.Along(-4, 60, -4, 38));
  QuayEdge(s.Along(-4, 34, -4, 10));
  QuayEdge(s.Along(-14, 10, -14, 34));
  QuayEdge(s.Along(-14, 38, -14, 60));
  for (const float z : {34.2F, 37.8F}) Railing(s.Along(-14, z, -4, z), kChalk);
  Windmill(s.At(4, 57, 15));
  Townhouses(s.Along(-20, 4, -20, 44), {"", "", "BOOKS", "", "BAKERY"});
  Townhouses(s.Along(-20, 48, -20, 60));
  Townhouses(s.Along(10, 46, 10, 10), {"", "FLOWERS", "", "CAFE LUNA"});
  Platform(s.At(-7, 3), {4, 4}, 6, kBark);
  // On top of the platform, whose height of 6 is repeated here, and 1.2 behind its reference
  // point.
  s.At({-7, 6, 4.2F}).Name("hoist");
  Boat(s.At(-11.5F, 26, 4), kGreen);
  Boat(s.At(-6.5F, 47, 176), kRed);
  Sailboat(s.At(-11.5F, 52));
  Each(s, Tree, {{14, 54}, {22, 55}, {-17, 58}, {7.5F, 14}});
  Each(s, Lantern, {{-2.4F, 24}, {-2.4F, 41}, {-15.6F, 32}});
  Each(s, Crates, {{7.5F, 40}, {-18, 22}});
  Stall(s.At(7, 30, kFromRight));
  AnyCar(s.At(7, 22, 5));
  Each(s, Bin, {{8, 35}, {-18.6F, 41}});
  Neglect(s, -3, 14, 8, 50);
  Scatter(s, Tuft, 30, -3, 50, 12, 55);
  Manhole(s.At(2, 45), "drain");
  Lair(s.At(-23, 46, kFromLeft), "farside");
  Lair(s.At(13, 48.4F, kFromRight), "mill");
}

void Cathedral(Site s) {
  s.Pave(-4, 0, 4, 44, kFlagstones);
  s.Pave(-16, 36, 16, 44, kFlagstones);
  Nave(s.At(0, 45), {12, 12, 15}, kSandstone, kSlates);
  for (const float side : {-1.0F, 1.0F}) {
    // Towers 6 wide at 9 from the middle begin at 6, exactly where the nave, 12 wide, ends. Their
    // fronts stand 1.5 before it.
    Tower(s.At(side * 9, 43.5F), {.width = 6, .height = 16, .spire = 11, .face = Motif::Stained});
    s.Along(side * 5, 13, side * 5, 37).Posts(12, Lantern);
    Statue(s.At(side * 9, 31));
    FireDrum(s.At(side * 3.6F, 41));
    Cypress(s.At(side * 14, 44));
  }
  Townhouses(s.Along(-19, 4, -19, 34), {"", "", "BOOKS"});
  Townhouses(s.Along(-19, 38, -19, 58));
  Townhouses(s.Along(19, 58, 19, 36));
  Townhouses(s.Along(19, 32, 19, 4), {"ANTIQUES", "CAFE LUNA"});
  Arcade(s.Along(-16, 20, -16, 33), kSandstone);
  BurningCar(s.At(7.6F, 19, -35));
  Ambulance(s.At(-10, 15, 40));
  Each(s, Rubble, {{-6, 38}, {6.6F, 12}, {12, 38}});
  Each(s, Bin, {{-4.4F, 15}, {6, 27}});
  Sandbags(s.Along(-6, 10, -3, 11));
  Sawhorse(s.At(3.6F, 10.5F, 20));
  Neglect(s, -10, 7, 10, 42);
  Manhole(s.At(-2.4F, 29), "crypt");
  OverCar(s.At(6, 35.5F, 10), "car");
  // Both lairs use breaks in the house rows, and the breaks are not opposite each other: z 34 to
  // 38 on the left, 32 to 36 on the right.
  Lair(s.At(-21.5F, 36, kFromLeft), "cloister");
  Lair(s.At(21.5F, 34, kFromRight), "close");
  s.At(0, 41).Name("portal");
}

void Streets(Site s) {
  Pave(s, kCobbles.Shaded(0.9F), kFlagstones, kCobbles);
  Each(s, Lantern, {{-14, -1.4F}, {14, -1.4F}, {31, 30}});
  AnyCar(s.At(s.Roll(10, 25), -3.4F, 90));
}

// The ring looks alike in all rows, so the unturned lot and the row stay unnamed; they are needed
// only to match the type of rim. The round tower is rolled between x -30 and 0 and the other
// between 5 and 30, so their centres stay at least 5 apart.
void Outskirts(Site, Site s, int) {
  s.Pave(-36, -6, 36, 66, kCobbles);
  Townhouses(s.Along(-36, 0, 36, 0));
  Battlement(s.Along(-36, 26, 36, 26), 8);
  RoundTower(s.At(s.Roll(-30, 0), 26), 3.4F, 18);
  Tower(s.At(s.Roll(5, 30), 12), {.height = s.Roll(18, 26)});
}

}  // namespace

// The first five plots form the row nearest to -Z, the rest the second row. The initialisers must
// keep the order of the fields in District, and snowy, left out here, keeps its default of false.
District OldTown() {
  return {.name = "OldTown",
          .origin = {-560, 0, 200},
          .columns = 5,
          .plots = {{"TownGate", TownGate},
                    {"Market", Market},
                    {"PalaceGarden", PalaceGarden},
                    {"OperaSquare", OperaSquare},
                    {"LanternLane", LanternLane},
                    {"CanalBridge", CanalBridge},
                    {"TramStop", TramStop},
                    {"Brewery", Brewery},
                    {"MillCanal", MillCanal},
                    {"Cathedral", Cathedral}},
          .streets = Streets,
          .rim = Outskirts};
}

}  // namespace forge
