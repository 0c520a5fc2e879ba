/*
 * Describes ten harbour plots and the lots round them as lists of calls, which place ground,
 * buildings, props and named spots on the site they are given. Harbour() hands the builders out as
 * function pointers, and nothing is built until its user calls them. Coordinates are local to a
 * plot, x across and z away from its near side, so a builder does not know where in the district
 * it stands. Its row matters all the same: the five builders that call Sea fill the second row,
 * and Outskirts continues the shore beside that row. A spot's name is used once within a plot but
 * may return in another.
 */
#include "scenery/places/District.h"
#include "scenery/props/Props.h"

// The harbour: brick, rust and containers. The far row of lots runs into the sea.
namespace forge {
namespace {

// Cobbles end and water begins at the same x of 8, and the quay edges repeat the outline of the
// basin. To move the waterline, change all four calls.
void FishMarket(Site s) {
  s.Pave(-14, 0, 8, 44, kCobbles.Shaded(0.92F));
  s.Pave(8, 10, 26, 42, kWater);
  // A stretch faces one side of its direction, so the order of its ends counts. Rising z faces
  // right and rising x faces the near side, which turns both edges to the basin, between x 8 and
  // 26 and before z 42. With swapped ends they would face the land.
  QuayEdge(s.Along(8, 10, 8, 42));
  QuayEdge(s.Along(8, 42, 26, 42));
  Building(s.At(-3, 45), {.width = 18,
                          .depth = 10,
                          .wall = kSky.On(Grain::Siding),
                          .roof = Roof::Gable,
                          .roofing = kTin,
                          .pitch = 0.5F,
                          .window = Motif::Factory,
                          .door = Motif::Roller});
  Canopy(s.At(-3, 43), {18, 4}, kBlue);
  s.Sign("FISH MARKET", {-3, 5.2F, 41.2F}, 9);
  Stores(s.Along(-11, 2, -11, 29), {"", "THE ANCHOR", "FISH MARKET"});
  Stores(s.Along(-11, 32, -11, 41));
  Warehouses(s.Along(9, 49, 30, 49), {"COLD STORE"});
  Boat(s.At(10.6F, 19, 3), kRed);
  Boat(s.At(11, 33, 184), kTeal);
  Boat(s.At(18, 38, 80), kYellow);
  Stall(s.At(-6.5F, 16, -70));
  Stall(s.At(-6.5F, 23, -80));
  Stall(s.At(5, 26, 75));
  Each(s, FishBoxes, {{4, 11.5F}, {-4.4F, 13}, {5.4F, 19}, {-5, 27}, {3, 38}});
  Each(s, Crates, {{5.6F, 15}, {-8, 36}});
  Each(s, OilDrum, {{3.6F, 14}, {-4, 20}});
  Lifebuoy(s.At(7, 13));
  StreetLamp(s.At(6.6F, 22, kFromRight));
  StreetLamp(s.At(-9, 30, kFromLeft));
  FairyLights(s.Along(-11, 21, 6.6F, 22), 5.6F);
  Van(s.At(4, 35, -50), kBlue);
  Neglect(s, -6, 7, 6, 40);
  Scatter(s, Puddle, 6, -4, 9, 5, 28);
  Ledge(s.At(-2, 41), "roof");
  Manhole(s.At(0, 27), "drain");
  // The alley is the gap between the two rows of stores, which stop at z 29 and start again at 32.
  // The lair lies 3 behind their fronts, so a longer row would close its way out.
  Lair(s.At(-14, 30.5F, kFromLeft), "alley");
  Lair(s.At(5.6F, 38.4F), "van");
}

void ContainerYard(Site s) {
  s.Pave(-4, -2, 4, 52, kAsphalt);
  for (const float x : {-3.6F, 3.6F}) Line(s.Along(x, 0, x, 50), kYellow);
  // The right rows stand 3 deeper than the left ones: z 12, 23 and 36 against 15, 26 and 39. The
  // lairs depend on this: 21 lies between two left rows, 35.6 between two right rows, and 44
  // behind the last left one.
  for (const float z : {12.0F, 23.0F, 36.0F}) {
    ContainerRow(s.Along(-16, z, -5, z));
    ContainerRow(s.Along(6, z + 3, 17, z + 3));
  }
  ContainerRow(s.Along(-22, 53, 22, 53));
  ContainerRow(s.Along(-20, 10, -20, 46), 2);
  ContainerRow(s.Along(21, 46, 21, 10), 2);
  Gantry(s.At(0, 33.6F), 9.6F, 8.5F, kYellow);
  Containers(s.At({0.5F, 5, 33.6F}, 84), 1);
  // The container hangs from two rods that start 2.3 to either side of its centre at x 0.5 and
  // meet at height 8.6. Gantry, container and rods share z 33.6 and have to be moved together.
  for (const float x : {-1.8F, 2.8F}) s.Rod({x, 7.6F, 33.6F}, {0.5F, 8.6F, 33.6F}, 0.07F, kIron);
  Forklift(s.At(3.8F, 13.5F, 40));
  Pallets(s.At(-3.9F, 11));
  Pallets(s.At(4.4F, 24));
  CableReel(s.At(-3.6F, 27));
  Each(s, OilDrum, {{-3.6F, 20}, {4.6F, 38}});
  Each(s, TrafficCone, {{2.2F, 10}, {-2.6F, 15}, {2.8F, 30}});
  Floodlight(s.At(5, 22.6F, 40));
  Floodlight(s.At(-4.6F, 45, -30));
  Neglect(s, -4, 7, 5, 50);
  LoadingDock(s.At(3, 50.6F), 6, "ramp");
  OverWall(s.At(-1.6F, 47), "pipes", kRust.On(Grain::Siding));
  Lair(s.At(-8, 21, kFromLeft), "first");
  Lair(s.At(9, 35.6F, kFromRight), "second");
  Lair(s.At(-8.5F, 44, kFromLeft), "third");
}

void RailYard(Site s) {
  s.Pave(-16, -2, 16, 60, kGravel);
  for (const float x : {-11.0F, -5.5F, 0.0F, 5.5F, 11.0F}) Rails(s.Along(x, 8, x, 64), true);
  Platform(s.At(3, 2), {4, 4}, 6.5F, kSlate);
  // The height repeats the 6.5 of the platform, which puts the spot on its top. Change both or the
  // spot ends up in the air or inside.
  s.At({3, 6.5F, 3.2F}).Name("gantry");
  Locomotive(s.At(-5.5F, 31));
  Boxcar(s.At(-5.5F, 41.2F), kRust);
  Boxcar(s.At(-11, 24), kGreen);
  Boxcar(s.At(-11, 50), kBlue);
  Boxcar(s.At(11, 40), kTeal);
  // Unlike the other boxcars, this one is turned and stands off the rails. It hides the lair named
  // wreck, 3.4 behind it.
  Boxcar(s.At(7, 58, 62), kOchre);
  Gantry(s.At(0, 47), 30, 8, kSlate);
  // The signals hang between the tracks: -8, for example, falls between the rails at -11 and -5.5.
  // Each lamp is set 0.2 nearer than its dark housing so that it shows. The test on x makes the
  // two left lamps red and the two right ones mint.
  for (const float x : {-8.0F, -2.5F, 3.0F, 8.5F}) {
    s.Box({x, 9.3F, 46.5F}, {0.7F, 1.4F, 0.3F}, kSoot);
    s.Box({x, 10, 46.3F}, Vec3(0.4F), (x < 0 ? kRed : kMint).Lit());
  }
  Warehouses(s.Along(-19, 10, -19, 60), {"", "NORDLINE"});
  // Runs from far to near, against the row on the left, so that both rows face the tracks.
  Warehouses(s.Along(19, 60, 19, 10), {"", "COLD STORE"});
  Smokestack(s.At(-16, 62), 24);
  Each(s, CableReel, {{8, 21}, {-2.8F, 50}});
  Each(s, FireDrum, {{2.8F, 38}, {-8.2F, 19}});
  Each(s, OilDrum, {{8.2F, 46}, {-2.7F, 26}});
  Scatter(s, Tuft, 70, -14, 16, 14, 50);
  Neglect(s, -4, 18, 9, 52);
  Burrow(s.At(2.7F, 49), "ballast");
  Lair(s.At(-5, 47.4F), "goods");
  Lair(s.At(10.6F, 45.8F), "siding");
  Lair(s.At(6.4F, 61.4F), "wreck");
}

void ColdStore(Site s) {
  s.Pave(-8, -2, 8, 50, kAsphalt);
  Dashes(s.Along(0, 8, 0, 48), kChalk);
  Building(s.At(0, 51), {.width = 24,
                         .depth = 9,
                         .storeys = 3,
                         .wall = kChalk.On(Grain::Corrugated),
                         .trim = kBlue,
                         .window = Motif::Factory,
                         .door = Motif::Roller});
  s.Sign("COLD STORE", {0, 6.2F, 50.8F}, 9);
  LoadingDock(s.At(0, 48.9F), 12, "dock");
  Warehouses(s.Along(-9, 2, -9, 36), {"", "", "NORDLINE"});
  Warehouses(s.Along(9, 42, 9, 2), {"FISH MARKET"});
  PipeBridge(s.Along(-9, 39, 9, 39));
  Lorry(s.At(-6, 32, -14), kRed, kChalk, "NORDLINE");
  Forklift(s.At(5, 27, 60));
  Each(s, Pallets, {{6.4F, 33}, {-4, 22}, {7, 45}});
  Each(s, OilDrum, {{4, 21}, {-3.4F, 38}});
  Each(s, FishBoxes, {{2.8F, 18}, {-3, 26}});
  StreetLamp(s.At(7.6F, 30, kFromRight));
  Floodlight(s.At(-8, 46, -40));
  FireDrum(s.At(3.8F, 36));
  ContainerRow(s.Along(-28, 44, -15, 44));
  // Multiplying by side mirrors the barrier: one half runs from x 1.3 to 3.8, the other from -1.3
  // to -3.8. An opening 2.6 wide stays between them.
  for (const float side : {-1.0F, 1.0F}) Sandbags(s.Along(side * 1.3F, 7.4F, side * 3.8F, 6.4F), 0.7F);
  Neglect(s, -7, 10, 7, 46);
  Ledge(s.At(1, 39), "pipes");
  Lair(s.At(-7.4F, 37), "lorry");
  Lair(s.At(12, 45, kFromRight), "corner");
}

void TankFarm(Site s) {
  s.Pave(-28, 6, 28, 60, kGravel);
  s.Pave(-6, -2, 6, 50, kQuay);
  StorageTank(s.At(-13, 24), 6, 8);
  StorageTank(s.At(-12, 42), 6.5F, 11);
  StorageTank(s.At(14, 33), 7, 9);
  StorageTank(s.At(3, 54), 6, 12);
  StorageTank(s.At(19, 52), 6, 8);
  PipeBridge(s.Along(-8, 31, 8.5F, 31));
  // A pole grows upwards, so the site is tipped by 90 degrees to lay it along z, from 10 to 27.
  // Only the lower pipe, at 0.5, is below 1 and becomes yellow.
  for (const float y : {0.5F, 1.1F}) s.At({7, y, 10}).Tilted(90, 0).Pole(kZero, 0.25F, 17, y < 1 ? kYellow : kSteel, 6);
  // The trestles share x 7 with the pipes and run from z 11 to 26, which keeps them 1 inside both
  // pipe ends.
  s.Along(7, 11, 7, 26).Posts(5, [](Site trestle) { trestle.Block(kZero, {0.3F, 1.2F, 0.8F}, kSlate); });
  Smokestack(s.At(-4, 62), 20);
  // The fire starts 0.2 below the stack's height of 20, at the same x and z, so that it burns out
  // of the mouth. It does not follow the stack by itself.
  Fire(s.At({-4, 19.8F, 62}).Scaled(4));
  Tanker(s.At(-4.6F, 15, -12), kYellow);
  Signboard(s.At(4.6F, 13, 15), "FLAMMABLE", 2.6F, 1.3F);
  Shed(s.At(14, 14, 50), 5, kTin);
  Each(s, OilDrum, {{4, 17}, {4.7F, 17.6F}, {-4, 27}});
  Floodlight(s.At(6, 27, 40));
  Floodlight(s.At(-5, 47, -30));
  WireFence(s.Along(-22, 8, -22, 56));
  s.At(1, 19).Stain(2, kIron);
  s.At(-1, 36).Stain(2.4F, kIron);
  Neglect(s, -5, 7, 6, 46);
  Ledge(s.At(-1, 31), "pipes");
  Manhole(s.At(2.4F, 40), "sump");
  Lair(s.At(-13.5F, 32.6F), "west");
  Lair(s.At(14.5F, 42.5F), "east");
}

void Docks(Site s) {
  Sea(s);
  QuayEdge(s.Along(36, 40, -36, 40));
  Freighter(s.At(0, 47, 90), kNavy);
  QuayCrane(s.At(-21, 33), kRed);
  QuayCrane(s.At(23, 33), kRed);
  // Rails for the quay cranes, 8 apart. The cranes stand at z 33, halfway between them, so that
  // they straddle both.
  for (const float z : {29.0F, 37.0F}) Line(s.Along(-30, z, 30, z), kIron, 0.3F);
  // The gangway is 9 long and centred at 4.5, so it starts exactly at the point about which it is
  // tilted. At 33 degrees it climbs about 4.9 and reaches z 41.5, past the quay edge at 40 and
  // towards the freighter.
  s.At({6, 0, 34}).Tilted(-33, 0).Box({0, 0, 4.5F}, {1.6F, 0.15F, 9}, kPlanks);
  ContainerRow(s.Along(-28, 14, -17, 14), 2);
  ContainerRow(s.Along(18, 14, 29, 14), 2);
  Containers(s.At(-10, 33, 75), 2);
  Containers(s.At(13, 32, -65), 2);
  Containers(s.At(-9, 21, 30), 1);
  Lorry(s.At(9, 20, -50), kOrange, kTeal, "NORDLINE");
  Forklift(s.At(-3.5F, 36, 100));
  BurningCar(s.At(-15, 26, 70));
  Each(s, Pallets, {{2, 37}, {15, 25}, {-4, 24}});
  Each(s, CableReel, {{9, 37}, {-14, 19}});
  Each(s, OilDrum, {{4, 27}, {-6, 29}});
  // Raised by 0.01 so that the stripe does not share a plane with the ground, where the two would
  // flicker through each other.
  s.Up(0.01F).Stripe(0, 15, {7, 3}, kHazard);
  Neglect(s, -16, 16, 16, 38);
  Manhole(s.At(0.5F, 33), "hatch");
  Lair(s.At(-10.4F, 35.8F), "west");
  Lair(s.At(13.8F, 34.8F), "east");
}

// Goes from the widest surface to the narrowest. Water replaces the quay up to z 40, and the
// planks come after it because they cross it. The pier, its head and the side jetty overlap or
// touch, which keeps the way over the water unbroken.
void Marina(Site s) {
  Sea(s);
  s.Pave(-28, 14, 28, 40, kWater);
  s.Pave(-12, 8, 12, 14, kPlanks);
  s.Pave(-4, 14, 2, 46, kPlanks);
  s.Pave(-12, 44, 12, 58, kPlanks);
  s.Pave(2, 28, 14, 32, kPlanks);
  for (const float x : {-3.8F, 1.8F}) {
    // Each railing is left open from z 27.6 to 32.4. On the right this frees the side jetty, which
    // lies between 28 and 32.
    Railing(s.Along(x, 14, x, 27.6F), kChalk);
    Railing(s.Along(x, 32.4F, x, 44), kChalk);
    s.Along(x, 15, x, 43).Posts(7, [](Site pile) { pile.Pole({0, kWaterLevel, 0}, 0.2F, 2.6F, kBark); });
  }
  Building(s.At(-1, 50), {.width = 12,
                          .depth = 6,
                          .wall = kChalk.On(Grain::Siding),
                          .roof = Roof::Gable,
                          .roofing = kRed.On(Grain::Shingles),
                          .pitch = 0.6F,
                          .trim = kBlue,
                          .shop = "FERRY",
                          .awning = kBlue});
  Shed(s.At(8, 28.2F), 3.6F, kRed.On(Grain::Siding));
  Sailboat(s.At(-8, 22, 8));
  Sailboat(s.At(-13, 31, -10));
  Sailboat(s.At(7, 20.5F, 170));
  Sailboat(s.At(-20, 42, 40));
  Sailboat(s.At(18, 40, -30));
  Boat(s.At(-7.5F, 37), kBlue);
  Boat(s.At(7, 39, 100), kOrange);
  Buoy(s.At(17, 54));
  Buoy(s.At(-19, 58));
  for (const float z : {18.0F, 34.0F}) {
    // The right lantern stands at z and the left one 4 deeper, giving pairs at 18 and 22 and at 34
    // and 38. The string of lights repeats both positions, so shift them together.
    Lantern(s.At(1.4F, z));
    Lantern(s.At(-3.4F, z + 4));
    FairyLights(s.Along(1.4F, z, -3.4F, z + 4), 3.8F);
  }
  Lifebuoy(s.At(2.6F, 13.4F));
  FishBoxes(s.At(4, 12));
  Crates(s.At(-6, 12));
  Luggage(s.At(0.6F, 24));
  Each(s, Bin, {{1, 21}, {4, 47}});
  Stores(s.Along(-18, 0, -18, 12), {"THE ANCHOR"});
  Stores(s.Along(18, 12, 18, 0), {"PIZZA"});
  Scatter(s, Blood, 6, -3, 12, 1, 46);
  Scatter(s, Litter, 10, -2.5F, 9, 0.5F, 46);
  OverWall(s.At(-8, 46.6F, -50), "nets", kTeal.On(Grain::Sandbags));
  Manhole(s.At(-1, 40), "hatch");
  Lair(s.At(-4.5F, 57), "left");
  Lair(s.At(3, 57), "right");
}

void CraneQuay(Site s) {
  Sea(s);
  QuayEdge(s.Along(36, 40, -36, 40));
  Platform(s.At(-26, 6, 58), {4, 4}, 8, kRed);
  // The spot lies 1.2 ahead of the platform's own point, along its heading. For 58 degrees the
  // sine and cosine give 1.02 and 0.64, written here as 1 and 0.7. A new heading needs a new spot.
  s.At({-25, 8, 6.7F}).Name("crane");
  Freighter(s.At(14, 47, -90), kRed.Shaded(0.8F));
  QuayCrane(s.At(10, 33), kTeal);
  JibCrane(s.At(-12, 35));
  Warehouses(s.Along(28, 26, 28, 2), {"PIER 9", "NORDLINE"});
  ContainerRow(s.Along(2, 4, 18, 4));
  Containers(s.At(21, 33, 10), 2);
  Containers(s.At(19, 18, 80), 2);
  Containers(s.At(-4, 33, 85), 1);
  for (const float z : {29.0F, 37.0F}) Line(s.Along(-30, z, 30, z), kIron, 0.3F);
  Dashes(s.Along(-26, 22, 26, 22), kChalk);
  Forklift(s.At(4, 16, 40));
  Van(s.At(-14, 26, 80), kOrange);
  BurningCar(s.At(11, 14, 30));
  Each(s, Pallets, {{-2, 28}, {14, 36}, {-6, 13}});
  Each(s, CableReel, {{1, 36}, {-9, 29}});
  Each(s, OilDrum, {{8, 19}, {0, 30}});
  Floodlight(s.At(24, 27, 60));
  Floodlight(s.At(-1, 12, 140));
  Neglect(s, -14, 14, 22, 36);
  Manhole(s.At(14, 26), "hatch");
  Lair(s.At(23.6F, 35), "stack");
  Lair(s.At(23.6F, 19.6F), "store");
}

void Shipyard(Site s) {
  Sea(s);
  QuayEdge(s.Along(36, 40, -36, 40));
  s.Pave(-18, 10, -6, 40, kRust.On(Grain::Concrete));
  // The hull is turned by -8 degrees, and the line of cradles below has the same slant: 3 to the
  // left over 21 of depth, about 8 degrees. It starts at height 1 while the cradles reach 1.6, so
  // they grip it without a gap.
  Hull(s.At({-11.5F, 1, 28}, -8), {9, 7.5F, 30}, kTeal);
  s.Along(-10, 18, -13, 39).Posts(5, [](Site cradle) { cradle.Block(kZero, {1, 1.6F, 6.5F}, kPlanks.Shaded(0.7F)); });
  // The deckhouse rests on the hull's top, 1 plus 7.5. Its x follows the slanted axis: 7 behind
  // the hull's centre the axis has moved about 1 to the left, from -11.5 to -12.5.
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
  Generator(s.At(-4.6F, 11.5F, -30));
  Tyres(s.At(3.6F, 10));
  Floodlight(s.At(9, 28, 60));
  Neglect(s, -5, 7, 6, 36);
  Scaffold(s.At(-5.4F, 25, -98), "staging");
  Manhole(s.At(1, 30), "drain");
  Lair(s.At(7.6F, 34.6F), "plates");
  Lair(s.At(-3, 38.9F), "slip");
}

void LighthouseMole(Site s) {
  Sea(s);
  s.Pave(-28, 12, 28, 40, kWater);
  s.Pave(-6, 0, 6, 44, kGranite.On(Grain::Paving));
  s.Pave(-10, 38, 14, 60, kGranite.On(Grain::Paving));
  Lighthouse(s.At(5, 52));
  // Has the lighthouse's x and z written out again, so it must be moved with it.
  s.Collider({5, 0, 52}, {7.4F, 1.6F, 7.4F});
  Building(s.At(-5, 46), {.width = 8,
                          .depth = 6,
                          .storeys = 1,
                          .wall = kChalk.On(Grain::Stone),
                          .roof = Roof::Gable,
                          .roofing = kRed.On(Grain::Shingles),
                          .window = Motif::Shuttered});
  for (const float side : {-1.0F, 1.0F}) {
    Wall(s.Along(side * 5.7F, 12, side * 5.7F, 38), 0.6F, kGranite);
    s.Along(side * 5, 15, side * 5, 37).Posts(11, Lantern);
    // Gives ten rocks a side, from z 13 to 36.4. The distance is rolled anew for each, between 7
    // and 8.4, and mirrored afterwards, so the sides differ but no rock's centre comes nearer than
    // 1 to the mole's edge at 6.
    for (float z = 13; z < 38; z += 2.6F) Rock(s.At({side * s.Roll(7, 8.4F), -1.3F, z}).Scaled(1.5F));
  }
  // Six pairs, from z 40 to 57, each 1 outside the head of the mole, which spans x -10 to 14.
  for (float z = 40; z < 60; z += 3.4F) {
    Rock(s.At({-11, -1.2F, z}).Scaled(1.8F));
    Rock(s.At({15, -1.2F, z}).Scaled(1.8F));
  }
  Hull(s.At({-21, -2.4F, 44}, 35).Tilted(-8, 22), {6, 5, 22}, kRust);
  Sailboat(s.At(17, 29, 40));
  Buoy(s.At(22, 46));
  Buoy(s.At(-14, 24));
  Shed(s.At(10.5F, 41), 4, kBlue.On(Grain::Siding));
  Lifebuoy(s.At(4.6F, 12));
  Crates(s.At(-4, 19));
  FishBoxes(s.At(3.6F, 17));
  FireDrum(s.At(4, 29));
  Each(s, OilDrum, {{-3.6F, 14}, {4, 22}});
  Neglect(s, -5, 7, 5, 44);
  Scatter(s, Puddle, 8, -4, 9, 4, 36);
  Manhole(s.At(-2, 32), "drain");
  Lair(s.At(-3.4F, 53.4F), "cottage");
  Lair(s.At(11, 46.4F), "shed");
  s.At(1, 44).Name("door");
}

// The unnamed namespace keeps this name local, so another district in forge can have its own
// Streets and Outskirts without a clash at link time.
void Streets(Site s) {
  Pave(s, kAsphalt, kQuay, kQuay);
  Dashes(s.Along(-30, -5.9F, 30, -5.9F), kChalk);
  StreetLamp(s.At(-12, -1.5F));
  Pallets(s.At(s.Roll(10, 25), -1));
}

// Rows up to the first are land and use the site turned to the district. The shore row and those
// beyond use the unturned lot, because the sea has to lie on the same side as in the plots. Row 2,
// for instance, gets water, a freighter and a hill rising from the water level.
void Outskirts(Site lot, Site s, int row) {
  constexpr int kShoreRow = 1;
  lot.Pave(-36, -6, 36, 66, row > kShoreRow ? kWater : kQuay);
  if (row > kShoreRow) {
    Freighter(lot.At(lot.Roll(-8, 8), 26, lot.Roll(60, 120)), lot.Pick({kNavy, kRust, kGreen}));
    return Hill(lot.At({0, kWaterLevel, 70}), {44, 13, 16}, kSlate);
  }
  if (row == kShoreRow) {
    Sea(lot);
    Warehouses(lot.Along(-34, 4, 34, 4));
    for (const float x : {-22.0F, 22.0F}) QuayCrane(lot.At(x, 33), kOrange);
    return;
  }
  Warehouses(s.Along(-36, 0, 36, 0));
  StorageTank(s.At(-18, 24), 8, 14);
  Smokestack(s.At(6, 18), 30);
  Highrise(s.At(22, 30), 12);
}

}  // namespace

// Ten plots in five columns make two rows. The order is therefore part of the layout: a plot with
// Sea moved into the first five would have its water in the middle of the district.
District Harbour() {
  return {.name = "Harbour",
          .origin = {200, 0, -400},
          .columns = 5,
          .plots = {{"FishMarket", FishMarket},
                    {"ContainerYard", ContainerYard},
                    {"RailYard", RailYard},
                    {"ColdStore", ColdStore},
                    {"TankFarm", TankFarm},
                    {"Shipyard", Shipyard},
                    {"CraneQuay", CraneQuay},
                    {"Docks", Docks},
                    {"Marina", Marina},
                    {"LighthouseMole", LighthouseMole}},
          .streets = Streets,
          .rim = Outskirts};
}

}  // namespace forge
