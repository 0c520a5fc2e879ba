/*
 * Furnishes the ten plots of the snowy district, its streets and its rim. Checkpoint hands these
 * functions to LayOut, which calls Streets and then one builder for each plot, and Outskirts for
 * each lot of the rim. In a plot x runs to both sides of the middle and z leads away from the
 * street. LayOut works on several lots at once, so a function here may change nothing but the site
 * it is given.
 */
#include "scenery/places/District.h"
#include "scenery/props/Props.h"

// The army's camp at the north pass: snow, pines, canvas and concrete.
namespace forge {
namespace {

// Plants a row of pines along the line from (x0, z0) to (x1, z1). Each is moved up to 1.8 metres
// off its post and scaled between 0.9 and 1.35, which hides the even spacing of 4.6.
void Forest(Site s, float x0, float z0, float x1, float z1) {
  s.Along(x0, z0, x1, z1).Posts(4.6F, [](Site spot) {
    Pine(spot.At(0, spot.Roll(-1.8F, 1.8F)).Scaled(spot.Roll(0.9F, 1.35F)));
  });
}

void Highway(Site s) {
  // The road begins at -6, in front of the plot, so that it crosses the snow that Streets has laid
  // and joins the street.
  s.Pave(-8, -6, 8, 62, kAsphalt);
  Dashes(s.Along(-3.6F, 0, -3.6F, 60), kChalk);
  Dashes(s.Along(3.6F, 0, 3.6F, 60), kChalk);
  Line(s.Along(0, 0, 0, 60), kYellow);
  for (const float side : {-1.0F, 1.0F}) {
    Railing(s.Along(side * 8.2F, 2, side * 8.2F, 58), kSteel);
    Forest(s, side * 14, 6, side * 13, 58);
    Forest(s, side * 22, 14, side * 22, 58);
    s.Along(side * 7.6F, 6, side * 7.6F, 58).Posts(5, [](Site edge) { edge.Smudge(edge.Roll(2.4F, 4), kSnow); });
    // Adding the half width after the mirroring keeps the smaller x first on both sides: -11.5 to
    // -8.5 on the left and 8.5 to 11.5 on the right. Multiplying both ends by side would swap them
    // on the left.
    Wilds(s, side * 10 - 1.5F, 6, side * 10 + 1.5F, 46);
  }
  Gantry(s.At(0, 36), 18, 6, kGrey);
  // Both signs hang at 35.5, half a metre nearer to the street than the gantry at 36.
  s.Sign("NORTH PASS 2 KM", {-3.8F, 6.7F, 35.5F}, 6.6F);
  s.Sign("QUARANTINE", {4, 6.7F, 35.5F}, 6.6F);
  // The middle number is the heading in degrees, not a height: the first car stands at x 5.4, z
  // 12.5 and is turned by 172.
  for (const Vec3& car :
       {Vec3(5.4F, 172, 12.5F), Vec3(-5.2F, 186, 14), Vec3(5.6F, 195, 20), Vec3(-5.6F, 176, 39), Vec3(5.5F, 180, 41)})
    AnyCar(s.At(car.x, car.z, car.y));
  Bus(s.At(-4.8F, 26, 200), kBlue);
  Lorry(s.At(4.6F, 32, 150), kYellow, kChalk, "MEGA MART");
  BurningCar(s.At(-4.5F, 47, 140));
  ArmyTruck(s.At(2.6F, 53, 75));
  // The wall closes the whole 16 metres of road. The asphalt runs on to 62, so its end lies behind
  // the wall.
  BlastWall(s.Along(-12, 60, 12, 60));
  Each(s, Luggage, {{2.6F, 11}, {-2, 19}, {1.5F, 37}});
  Each(s, OilDrum, {{3.2F, 16}, {-2.6F, 42}});
  StreetLamp(s.At(8.8F, 22, kFromRight));
  StreetLamp(s.At(-8.8F, 44, kFromLeft));
  Neglect(s, -5, 7, 5, 52);
  OverCar(s.At(0.8F, 46), "car");
  // These three sit just beyond the bus, the lorry and the army truck placed above; the last is at
  // z 55.6, between the truck at 53 and the wall at 60. Whoever moves a vehicle should move its
  // lair as well.
  Lair(s.At(-6.6F, 32), "coach");
  Lair(s.At(6.4F, 36.8F), "lorry");
  Lair(s.At(3, 55.6F), "truck");
}

void Gatehouse(Site s) {
  s.Pave(-4, -6, 4, 60, kAsphalt);
  Dashes(s.Along(0, 8, 0, 58), kYellow);
  // The two walls leave a gap of 9.2 metres for the 8 metre road, and the gantry of 9.6 spans it.
  BlastWall(s.Along(-30, 44, -4.6F, 44));
  BlastWall(s.Along(4.6F, 44, 30, 44));
  Gantry(s.At(0, 43), 9.6F, 5, kOlive);
  s.Sign("CHECKPOINT", {0, 5.7F, 42.5F}, 6.5F);
  Watchtower(s.At(-8.5F, 40.5F));
  Watchtower(s.At(9, 40.5F));
  GuardHut(s.At(5.8F, 31));
  BoomGate(s.At(-4, 30));
  // The roadblocks stand on opposite sides and 3 metres apart in depth, which leaves a winding way
  // between them.
  Roadblock(s.At(-3.6F, 22, 10));
  Roadblock(s.At(3.8F, 25, -10));
  ArmyTruck(s.At(-7, 33, -20));
  BurningCar(s.At(2.6F, 51, 30));
  RazorWire(s.Along(-14, 25, -5.4F, 24));
  RazorWire(s.Along(5.6F, 23, 14, 25));
  Each(s, TankTrap, {{-5.4F, 19}, {5.2F, 18}, {8, 28}, {-10, 27}});
  Each(s, OilDrum, {{3.4F, 34}, {-4.6F, 27}});
  FireDrum(s.At(4.2F, 28.6F));
  Signboard(s.At(-5.4F, 26.5F), "QUARANTINE", 2.8F, 1.4F);
  for (const float side : {-1.0F, 1.0F}) {
    // The two runs start 1.3 metres from the middle, so a way in of 2.6 metres stays open. Depot
    // uses the same pair.
    Sandbags(s.Along(side * 1.3F, 7.4F, side * 3.8F, 6.4F), 0.7F);
    Forest(s, side * 7, 54, side * 28, 52);
    Forest(s, side * 20, 8, side * 20, 38);
    Wilds(s, side * 9 - 4.5F, 10, side * 9 + 4.5F, 40);
  }
  Neglect(s, -4, 10, 4, 50);
  Burrow(s.At(5.6F, 37.5F), "tunnel");
  OverWall(s.At(-1.8F, 38), "bags", kSandbags);
  // As in InwardYaw, kFromLeft goes with the left side and kFromRight with the right, so the two
  // lairs behind the wall face each other.
  Lair(s.At(-7.5F, 46.5F, kFromLeft), "left");
  Lair(s.At(7.5F, 46.5F, kFromRight), "right");
}

void FieldHospital(Site s) {
  Ruts(s.Along(-3, 0, 3, 44));
  s.Pave(-2, 26, 2, 42, kPlanks);
  Tent(s.At(-6.5F, 16, -65), Motif::RedCross);
  Tent(s.At(-6, 27, -70), Motif::RedCross);
  Tent(s.At(8, 20, 65), Motif::RedCross);
  Tent(s.At(9, 32, 70), Motif::RedCross);
  RoundHut(s.At(1, 43), 12, 12, Motif::SteelDoor);
  // The sign is a tenth of a metre in front of the hut at 43, clear of its face. The signs on the
  // other round huts keep the same distance.
  s.Sign("FIELD HOSPITAL", {1, 3.3F, 42.9F}, 5);
  Flagpole(s.At(-6, 39), Motif::RedCross);
  Ambulance(s.At(-10, 39, -50));
  Each(s, Cot, {{4.2F, 12}, {5.6F, 13.4F}, {-4.2F, 21.5F}, {5, 26.5F}});
  Each(s, Supplies, {{-5.4F, 11}, {6.6F, 38}});
  Each(s, OilDrum, {{4.8F, 16}, {-4, 32}});
  Generator(s.At(5.6F, 28.6F, 70));
  FireDrum(s.At(-3.6F, 13.6F));
  FairyLights(s.Along(-6, 27, 8, 20), 3.9F);
  Floodlight(s.At(9.5F, 41, 30));
  Forest(s, -22, 6, -20, 56);
  Forest(s, 22, 6, 22, 56);
  Forest(s, -18, 57, 20, 58);
  Wilds(s, -6, 6, 7, 26);
  Scatter(s, Litter, 12, -3, 8, 4, 36);
  Scatter(s, Blood, 6, -3, 9, 4, 38);
  Burrow(s.At(3.8F, 35), "pit");
  Burrow(s.At(-3, 36), "grave");
  Lair(s.At(-9.6F, 33), "ward");
  Lair(s.At(13, 38), "morgue");
}

void Minefield(Site s) {
  Platform(s.At(4, 2), {4, 4}, 6.5F, kBark);
  // The height repeats the platform's 6.5, so that the named spot lies on the deck; change both
  // together.
  s.At({4, 6.5F, 3.2F}).Name("tower");
  Sandbags(s.Along(-16, 17, -4, 17));
  Sandbags(s.Along(4, 17, 16, 17));
  // The wire leaves 10 metres open between -5 and 5, and the sandbags 8. The ruts pass through
  // both, being near x = -0.9 at z 25.
  RazorWire(s.Along(-20, 27, -5, 25));
  RazorWire(s.Along(5, 25, 20, 28));
  Ruts(s.Along(0, 12, -3, 56));
  Tank(s.At(-10, 38, 50));
  // The fire and its effect share the tank's x and z and are raised by 2.3 and 2 metres, so they
  // must move with it.
  Fire(s.At({-10, 2.3F, 38}));
  s.At({-10, 2, 38}).Effect("Effects/BurningWreck");
  Transporter(s.At({14, -1, 50}, 60).Tilted(-4, 9));
  Each(s, Crater, {{6, 33}, {-5, 47}, {-14, 31}, {3, 22}, {14, 36}, {-16, 48}});
  Each(s, TankTrap, {{-6, 31}, {3.6F, 39}, {9, 29}, {-13, 22}, {12, 22}, {-8, 52}, {18, 32}, {-18, 38}});
  Each(s, DeadTree, {{-19, 43}, {20, 40}, {-12, 54}});
  Each(s, Rock, {{-22, 33}, {23, 30}, {-7, 42}});
  Each(s, OilDrum, {{-5, 20}, {7, 37}});
  Signboard(s.At(7, 24), "DANGER MINES", 3.4F, 1.2F);
  Forest(s, -28, 60, 28, 61);
  Forest(s, -27, 14, -26, 56);
  Forest(s, 28, 12, 28, 40);
  Wilds(s, -18, 18, 18, 52);
  Burrow(s.At(1.5F, 50), "far");
  Burrow(s.At(-13, 45), "tank");
  Burrow(s.At(7, 41), "wing");
  Lair(s.At(-6, 63), "forest");
}

void MotorPool(Site s) {
  s.Pave(-12, 0, 14, 42, kQuay);
  for (const float z : {12.0F, 17.0F, 22.0F, 27.0F}) s.Stripe(9, z, {8, 0.14F}, kYellow);
  RoundHut(s.At(-4, 40), 14, 14, Motif::Roller);
  s.Sign("MOTOR POOL", {-4, 4.6F, 39.9F}, 5);
  Building(s.At(11, 40),
           {.width = 10, .wall = kConcrete, .trim = kOlive, .window = Motif::Factory, .door = Motif::Roller});
  Tank(s.At(7.6F, 15, 60));
  Tank(s.At(9, 24.5F, 80));
  ArmyTruck(s.At(-9, 18, -60));
  ArmyTruck(s.At(-9.6F, 27, -70));
  Tanker(s.At(9, 33, 70), kOlive);
  CamouflageNet(s.At(-10, 22.5F), {9, 15});
  LoadingDock(s.At(-2, 37.9F), 5, "ramp");
  Each(s, Tyres, {{-4.4F, 12}, {-5.2F, 12.6F}, {4.4F, 29}});
  Each(s, OilDrum, {{3.6F, 19.5F}, {-5, 23}});
  Each(s, Supplies, {{-6.6F, 34}});
  FireDrum(s.At(3, 11));
  Floodlight(s.At(4.4F, 38, 15));
  BlastWall(s.Along(-18, 6, -18, 50));
  // This wall runs back towards the street while the left one runs away from it, so both turn the
  // same side to the yard.
  BlastWall(s.Along(18, 50, 18, 6));
  Forest(s, -24, 8, -23, 58);
  Forest(s, 24, 8, 23, 58);
  Forest(s, -16, 58, 18, 56);
  Scatter(
      s, [](Site patch) { patch.Smudge(3.4F, kSnow); }, 12, -12, 6, 14, 38);
  s.At(0, 16).Stain(1.6F, kIron);
  Neglect(s, -6, 7, 6, 36);
  Scaffold(s.At(8, 38.3F), "scaffold");
  Manhole(s.At(0.5F, 28), "pit");
  // The hut is 14 wide and ends at x 3, and the building of 10 begins at x 6; the lair lies in the
  // passage between them.
  Lair(s.At(4.6F, 48), "gap");
  Lair(s.At(-11, 30), "trucks");
}

void Airstrip(Site s) {
  s.Pave(-36, 22, 36, 40, kAsphalt);
  s.Pave(-6, 0, 6, 22, kQuay);
  s.Pave(-26, 40, 24, 48, kQuay);
  // The centre line is halfway between the runway's edges at 22 and 40. A dash of 4 metres in each
  // bay of 8 leaves gaps as long as the dashes.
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
  // Both patches keep a metre away from the paved way, which is 6 wide on each side, and from the
  // runway at 22.
  Wilds(s, 7, 8, 26, 21);
  Wilds(s, -26, 8, -7, 21);
  Neglect(s, -10, 22, 20, 46);
  Manhole(s.At(3, 43), "apron");
  Burrow(s.At(21, 34), "runway");
  // The huts reach from -22.5 to -5.5 and from -1.5 to 13.5, so this lair lies in the 4 metre gap
  // between them.
  Lair(s.At(-3.6F, 56), "hangars");
}

void Barracks(Site s) {
  Ruts(s.Along(0, 0, 0, 50));
  s.Pave(-6, 40, 6, 50, kGravel);
  // The right row stands 2 metres further back than the left. With barracks 10 long, the left ones
  // cover 8 to 18 and 22 to 32, and the first lair at 20.6 uses the gap between.
  for (const float z : {13.0F, 27.0F, 40.0F}) {
    Barrack(s.At(-6.5F, z, kFromLeft), 10);
    Barrack(s.At(7, z + 2, kFromRight), 10);
  }
  Building(s.At(0, 52), {.width = 15,
                         .wall = kDarkBrick,
                         .roof = Roof::Eaves,
                         .trim = kKhaki,
                         .window = Motif::Leaded,
                         .door = Motif::SteelDoor});
  Canopy(s.At(0, 50.6F), {7, 2.8F}, kOlive);
  s.Sign("KEEP OUT", {0, 4.5F, 49.3F}, 3.6F);
  Flagpole(s.At(4, 46), Motif::Star);
  WaterTower(s.At(-15, 54).Scaled(0.8F));
  Watchtower(s.At(14, 52));
  PowerLine(s.Along(5, 10, 5, 44));
  Washing(s.Along(-6.4F, 24, -3.6F, 31), 2.6F);
  // This pole holds up the far end of the washing line: same x and z, and a tenth of a metre
  // taller than the line's 2.6.
  s.Rod({-3.6F, 0, 31}, {-3.6F, 2.7F, 31}, 0.08F, kBark);
  Each(s, Supplies, {{4.6F, 13}, {-4.6F, 37}});
  Each(s, FireDrum, {{-3.6F, 15}, {3.8F, 32}});
  Each(s, Bin, {{-5.4F, 11}, {5.8F, 25.5F}});
  Each(s, Bench, {{-5.2F, 19.6F}});
  Forest(s, -20, 4, -21, 48);
  Forest(s, 21, 4, 21, 58);
  Wilds(s, -6, 6, -2, 44);
  Wilds(s, 2, 6, 6.5F, 44);
  Scatter(s, Litter, 12, -3, 8, 3, 44);
  // The ledge is at the front edge of the canopy: 50.6 less half its depth of 2.8 is 49.2.
  Ledge(s.At(-1, 49.2F), "porch");
  Burrow(s.At(-2.4F, 41), "tunnel");
  Lair(s.At(-9.5F, 20.6F, kFromLeft), "first");
  Lair(s.At(10, 36, kFromRight), "second");
  Lair(s.At(-10, 47, kFromLeft), "third");
}

void RadarStation(Site s) {
  Platform(s.At(-14, 3, 20), {4, 4}, 7, kSlate);
  // The spot is 1.2 metres from the platform's middle, turned with it by 20 degrees: 1.2 times the
  // sine is about 0.4 and times the cosine about 1.1, added to (-14, 3).
  s.At({-13.6F, 7, 4.1F}).Name("mast");
  s.Pave(-8, 40, 22, 56, kQuay);
  Ruts(s.Along(-6, 10, 5, 44));
  Radar(s.At(10, 53));
  Radome(s.At(-4, 55));
  Mast(s.At(20, 46));
  // The fence is open from 0 to 8, where the ruts come through at about x 3.4.
  WireFence(s.Along(-12, 39, 0, 39));
  WireFence(s.Along(8, 39, 24, 39));
  GuardHut(s.At(10.4F, 36));
  ArmyTruck(s.At(-9, 30, 40));
  Generator(s.At(15, 44));
  Generator(s.At(-6, 45));
  Tent(s.At(14, 24, 50));
  Howitzer(s.At(6, 20, 160));
  Each(s, Supplies, {{1, 47}, {8, 27}});
  Each(s, OilDrum, {{-3, 42}, {7, 32}});
  Each(s, Rock, {{-16, 40}, {-13, 22}, {20, 33}});
  Each(s, FireDrum, {{-1, 37}, {-8, 20}});
  Floodlight(s.At(-1, 41, -10));
  Floodlight(s.At(17, 50, 30));
  Forest(s, -22, 18, -16, 58);
  Forest(s, -12, 62, 28, 62);
  Forest(s, 28, 14, 28, 56);
  Wilds(s, -12, 14, 14, 38);
  Neglect(s, -4, 40, 16, 49);
  Ledge(s.At(9, 49.75F), "roof");
  Burrow(s.At(-5, 35), "drift");
  Lair(s.At(13, 57.4F), "dish");
  Lair(s.At(-1, 59.8F), "dome");
}

void Depot(Site s) {
  Ruts(s.Along(0, 0, 0, 46));
  s.Pave(-16, 40, 16, 48, kQuay);
  Bunker(s.At(0, 48), 10, "KEEP OUT");
  Bunker(s.At(-16, 43, -25), 8);
  Bunker(s.At(16, 43, 25), 8);
  Hill(s.At(0, 63), {26, 11, 8}, kGrey);
  Mast(s.At(9, 60).Scaled(0.7F));
  Howitzer(s.At(6, 29, 200));
  ArmyTruck(s.At(-6, 35, -30));
  Containers(s.At(7, 38, 70), 1);
  // The net is centred almost exactly over the howitzer, so the two belong together.
  CamouflageNet(s.At(6.6F, 29), {7, 7});
  Each(s, Supplies, {{-4, 22}, {4.2F, 20}, {-5.6F, 27}, {4.6F, 45.6F}});
  Each(s, OilDrum, {{3, 24}, {-3.2F, 29}});
  Each(s, TankTrap, {{-8, 19}, {8, 17}});
  FireDrum(s.At(-3.4F, 44));
  Floodlight(s.At(-8, 44, -20));
  Signboard(s.At(3.8F, 33.6F), "FLAMMABLE", 2.4F, 1.3F);
  for (const float side : {-1.0F, 1.0F}) {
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

void LastHangar(Site s) {
  s.Pave(-16, 0, 16, 44, kQuay.Shaded(0.85F));
  Helipad(s.At(0, 17));
  RoundHut(s.At(0, 44), 26, 15, Motif::Doorway);
  s.Sign("HANGAR 1", {0, 8.4F, 43.9F}, 8);
  s.Light({0, 2, 41}, 9, Hex(0xa0ffa8));
  // The emblems lie 5 centimetres before the hangar's front and the sign 10, so none of them
  // shares a plane with the wall.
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
    // Mirroring the ends as well makes the left wall run from z 5 to 35 and the right one from 35
    // to 5, which turns the same side of each to the hangar yard.
    BlastWall(s.At(side * 18, 20).Along(0, side * 15, 0, -side * 15));
    Sandbags(s.Along(side * 4.4F, 10.4F, side * 7.4F, 11.6F));
    Forest(s, side * 25, 6, side * 26, 58);
  }
  Each(s, Supplies, {{-8.6F, 16}, {8, 36}});
  Each(s, OilDrum, {{6.6F, 14}, {-6, 30}});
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

void Streets(Site s) {
  // Snow covers street, pavement and plot alike. LayOut calls this before the plot's builder,
  // whose paving then goes on top.
  Pave(s, kSnow, kSnow, kSnow);
  Ruts(s.Along(-33, -3, 33, -3));
  Scatter(s, Drift, 6, -30, -1, 30, 1);
}

// Uses the second site, which LayOut has turned so that z grows away from the town: trees stand
// nearest, and the hills rise behind them. One hill falls left of the middle and one right.
void Outskirts(Site, Site s, int) {
  s.Pave(-36, -6, 36, 66, kSnow);
  Forest(s, -34, 0, 34, 0);
  Forest(s, -34, 8, 34, 9);
  Hill(s.At(s.Roll(-24, -12), 44), {30, s.Roll(24, 36), 28}, kSlate);
  Hill(s.At(s.Roll(12, 24), 50), {32, s.Roll(30, 46), 30}, kSlate);
}

}  // namespace

District Checkpoint() {
  // Plots fill the grid row by row, five to a row, so Highway opens the second. Their number
  // should be a multiple of the columns, because LayOut leaves out an incomplete last row. A name
  // also seeds its plot's dice, so renaming a plot changes its random details.
  return {.name = "Checkpoint",
          .origin = {-560, 0, -400},
          .columns = 5,
          .plots = {{"Gatehouse", Gatehouse},
                    {"MotorPool", MotorPool},
                    {"Airstrip", Airstrip},
                    {"Barracks", Barracks},
                    {"Depot", Depot},
                    {"Highway", Highway},
                    {"FieldHospital", FieldHospital},
                    {"Minefield", Minefield},
                    {"RadarStation", RadarStation},
                    {"LastHangar", LastHangar}},
          .streets = Streets,
          .rim = Outskirts,
          .snowy = true};
}

}  // namespace forge
