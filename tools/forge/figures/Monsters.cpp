/*
 * Five zombie builders assemble their bodies from shared helpers for spikes, boils, bruises,
 * stitches and props. A builder takes a Figure whose forms, physique and skin are already set,
 * then appends painted meshes to its head, cap and body. Surfaces are stacked by lift, so a piece
 * meant to show over another needs the larger lift. Helpers that build one side are mirrored for a
 * pair, flipped for the opposite side, or left as they are. Monsters() ties an id, role, physique
 * and skin colour to a builder.
 */
#include "figures/Faces.h"
#include "figures/Wardrobe.h"

// Zombies that the plague has reshaped, and the bosses.
namespace forge {
namespace {

constexpr Color kEmber = Hex(0xff8a20), kToxin = Hex(0x8cff4a), kIron = Hex(0x5c626c);

// Each is (degrees, length along the form, size).
Mesh Spikes(const Form& form, const std::vector<Vec3>& places, float lift = 0) {
  Mesh spikes;
  // The size is the spike's length and the radius is 0.3 of it, so a size of 0.1 gives a radius of
  // 0.03.
  for (const Vec3& place : places) spikes += form.Place(Spike(place.z * 0.3F, place.z), place.x, place.y, lift);
  return spikes;
}

// At Far detail, boils under 0.07 are dropped and the rest become four-sided cones. The test is
// strict, so the 0.07 boil on Brute's leg survives while Bloater's 0.06 and 0.055 ones go.
Mesh Boils(const Figure& f, const Form& form, const std::vector<Vec3>& places, Color glow) {
  Mesh boils;
  for (const Vec3& place : places) {
    const bool far = f.detail == Detail::Far;
    if (far && place.z < 0.07F) continue;
    // The profile is drawn at unit size and painted before scaling, because the paint tests its
    // heights. Scaled to 0.1 first, the tip would stand at 0.08 and never reach the pale range
    // that starts at 0.4.
    Mesh boil =
        (far ? Lathe({{1, -0.1F}, {0, 0.8F}}, 4, 180) : Lathe({{1.1F, -0.25F}, {0.75F, 0.5F}, {0, 0.8F}}, 6, 180))
            .Paint([&](const Vertex& v) {
              // Points below zero form the rim sunk into the skin and glow dimly; those above
              // brighten towards the tip.
              return v.position.y < 0 ? Glowing(glow * Hex(0xb06050), 0.4F)
                                      : Glowing(Lerp(glow, Hex(0xfff4a0), Ramp(0.4F, 0.9F, v.position.y)));
            });
    // The turn lays the upright profile along the forward axis, the same way Spike is turned
    // before Place sets it on a form.
    boils += form.Place(boil.Scale(place.z).Turn({90, 0, 0}), place.x, place.y);
  }
  return boils;
}

// Bare flesh, bruised in patches.
Mesh Blotched(Mesh flesh, Color bruise) {
  // Noise is sampled by position, so pieces that touch share a bruise across the join. It blends
  // from the colour a vertex already has, so paint the mesh first; at 0.7 the bruise still leaves
  // some of that colour.
  return flesh.Paint(
      [=](const Vertex& v) { return Lerp(v.color, bruise, 0.7F * Ramp(0.5F, 0.8F, Noise(v.position * 7.0F))); });
}

// It starts at 1.02, a little below the 1.03 where Seat ends, so the waist has no gap.
Mesh BareTrunk(const Figure& f) { return f.trunk.Cover(Band(1.02F, kEnd), f.skin); }

// One half is built and then mirrored. Starting at 3 degrees leaves a groove 6 degrees wide down
// the middle, and the two lower bands, 0.062 tall and 0.08 apart, leave 0.018 between them.
Mesh Muscles(const Figure& f) {
  Mesh muscles =
      f.trunk.Layer({{3, 1.29F, 1.44F}, {36, 1.27F, 1.45F}, {60, 1.34F, 1.42F}}, Shade(f.skin, 1.06F), 0.018F);
  for (const float y : {1.1F, 1.18F}) muscles += f.trunk.Layer(Band(y, y + 0.062F, 3, 24), Shade(f.skin, 1.04F), 0.01F);
  return f.Trim(muscles.Mirror());
}

// Both ends are (degrees, height), and both callers give the smaller angle first. Four cross
// stitches lie at fractions of the way along: from (-55, 1.42) to (10, 1.3), the one at 0.15 lands
// at (-45.25, 1.402). They sit 0.002 above the seam so that they show over it.
Mesh Stitches(const Figure& f, Vec2 from, Vec2 to, float lift) {
  Mesh seam =
      f.trunk.Cover({{from.x, from.y - 0.008F, from.y + 0.008F}, {to.x, to.y - 0.008F, to.y + 0.008F}}, kBlood, lift);
  for (const float t : {0.15F, 0.38F, 0.62F, 0.85F}) {
    const Vec2 at = Lerp(from, to, t);
    seam += f.trunk.Cover(Band(at.y - 0.025F, at.y + 0.025F, at.x - 1, at.x + 1), kWebbing, lift + 0.002F);
  }
  return f.Trim(seam);
}

void Runner(Figure& f) {
  const Color shorts = Hex(0x2a2c38), raw = Hex(0x8a2428);
  AddSnarl(f, {.eyes = Hex(0xfff6e0), .gape = 1.25F});
  f.head += Spikes(f.skull, {{0, 1.775F, 0.07F}, {0, 1.8F, 0.09F}, {180, 1.78F, 0.08F}});
  // Leg skin runs up to 0.78 while the shorts begin at 0.74, so the hem hides the edge. The ribs
  // are added outside Blotched and keep their own colours.
  f.body += Blotched(BareTrunk(f) + (BareArm(f) + f.leg.Cover(Band(kStart, 0.78F), f.skin)).Mirror(), raw) +
            BareRibs(f, {30, 1.28F}, 0.004F).Mirror();
  // The side stripe has a lift of 0.016 to show over the shorts at 0.012.
  f.body += Seat(f, shorts) + (f.leg.Cover(Band(0.74F, kEnd), shorts, 0.012F) +
                               f.Trim(f.leg.Cover(Band(0.74F, 0.96F, 75, 105), kBone, 0.016F)))
                                  .Mirror();
  // The spikes down the back grow with height, from 0.08 to 0.12.
  f.body += f.Trim(Spikes(f.trunk, {{180, 1.2F, 0.08F}, {180, 1.32F, 0.11F}, {180, 1.44F, 0.12F}})) +
            Spikes(f.arm, {{180, kElbow, 0.12F}}).Mirror();
  f.body += HandMesh({raw, kBone, 0.1F}, f.physique.hands, f.detail).Mirror() + Shoes(f, Hex(0x38c8d8), kBone);
}

void Bloater(Figure& f) {
  const Color vest = Hex(0xc8c4b0), trousers = Hex(0x4c4438);
  AddSnarl(f, {.eyes = kEmber, .gape = 1.1F});
  f.head += Boils(f, f.skull, {{48, 1.765F, 0.045F}}, kEmber);
  // The belly glows around a point in front of it: fully within 0.05 of that point, fading to
  // plain skin at 0.3. The paint starts again from f.skin, so it replaces any earlier colour.
  f.body += f.trunk.Cover(Band(0.95F, kEnd), f.skin, 0.008F).Paint([&](const Vertex& v) {
    return Lerp(f.skin, Glowing(Hex(0xe8782c), 0.5F), Ramp(0.3F, 0.05F, Distance(v.position, {0, 1.13F, 0.33F})));
  });
  f.body += f.trunk.Cover(Ragged(Band(1.38F, 1.49F), 0.05F, 0, 36), vest, 0.016F) +
            Blotched(BareArm(f).Mirror(), Hex(0xa87048)) + Claws(f);
  f.body += Boils(f, f.trunk,
                  {{14, 1.17F, 0.105F},
                   {-30, 1.1F, 0.08F},
                   {52, 1.08F, 0.06F},
                   {-22, 1.28F, 0.055F},
                   {160, 1.33F, 0.1F},
                   {215, 1.18F, 0.08F},
                   {-125, 1.47F, 0.075F}},
                  kEmber);
  // These are not mirrored, so just one arm carries boils.
  f.body += Boils(f, f.arm, {{70, 0.03F, 0.075F}, {40, 0.36F, 0.045F}}, kEmber);
  // Shoes in the skin colour serve as bare feet under trousers torn off at 0.4.
  f.body += Seat(f, trousers) + TrouserLeg(f, {trousers, 0.4F, 0.07F}).Mirror() + Shoes(f, f.skin, Shade(f.skin, 0.5F));
}

void Brute(Figure& f) {
  const Color trousers = Hex(0x3c4c68);
  AddSnarl(f, {.eyes = Hex(0xff5030)});
  // The stitches cross the chest muscles, so their lift of 0.021 must exceed the 0.018 used in
  // Muscles. Butcher's run over bare back and need only 0.003.
  f.body += Blotched(BareTrunk(f) + BareArm(f).Mirror(), Hex(0x6a5480)) + Muscles(f) +
            Stitches(f, {-55, 1.42F}, {10, 1.3F}, 0.021F) + Claws(f, 0.005F);
  f.body += Spikes(f.arm, {{90, 0.0F, 0.17F}, {130, 0.08F, 0.12F}, {50, 0.07F, 0.1F}}).Mirror() +
            f.Trim(Spikes(f.trunk, {{160, 1.42F, 0.14F}, {205, 1.38F, 0.12F}}));
  f.body += f.arm.Layer(Band(0.45F, 0.53F), kIron, 0.018F).Mirror() + Belt(f, kLeather);
  f.body +=
      Seat(f, trousers) + TrouserLeg(f, {trousers, 0.56F, 0.06F}).Mirror() + Shoes(f, f.skin, Shade(f.skin, 0.5F));
  // The flip puts the single boil on the other leg. At 0.5 it sits on bare skin, below the
  // trousers that end at 0.56.
  f.body += Boils(f, f.leg, {{0, 0.5F, 0.07F}}, Hex(0xff4030)).FlipX();
}

// A right hand that no clip can open.
Mesh Clenched(Mesh hand) {
  // The curl turns about this point, 0.14 down the arm from the hand bone; turning about the
  // origin would throw the fingers away from the palm.
  const Vec3 knuckles = BindPosition(Bone::RightHand) + kRightArmDirection * 0.14F;
  const Quat curl = CurlRotation(Bone::RightFingers, 1);
  for (Vertex& vertex : hand.vertices) {
    // Only a vertex's first bone is looked at, so one shared between palm and fingers either turns
    // fully or stays put.
    if (vertex.weights.bones[0] != Bone::RightFingers) continue;
    vertex.position = knuckles + curl * (vertex.position - knuckles);
    vertex.normal = curl * vertex.normal;
  }
  // Binding comes last because the loop picks out the fingers by their old weights. Afterwards the
  // whole hand follows one bone, so finger animation can't reach it.
  return hand.Bind(Bone::RightHand);
}

Mesh Cleaver() {
  // It is modelled upright at the origin, with the blade overlapping the handle from 0.11 to 0.14.
  // The paint tests these local coordinates, so it must come before the turns: the corner at
  // (0.18, 0.3) is bloody, the one at (0.15, 0.11) stays steel.
  const Mesh cleaver =
      Tube({kUp * -0.1F, kUp * 0.14F}, 0.022F).Paint(kLeather) +
      ExtrudeSide({{-0.025F, 0.11F}, {0.15F, 0.11F}, {0.18F, 0.3F}, {0.17F, 0.5F}, {-0.025F, 0.48F}}, 0.02F, 0.008F)
          .Paint([](const Vertex& v) { return v.position.z > 0.1F && v.position.y > 0.2F ? kBlood : kSteel; });
  // The tilt is applied before the grip rotation and the move into the palm. Binding to the hand,
  // like the clenched fist, keeps the two together.
  return Mesh(cleaver)
      .Turn({45, 0, 0})
      .Rotate(GripRotation(Bone::RightHold))
      .Move(BindPosition(Bone::RightHold) + kRightArmDirection * 0.045F + kRightPalmNormal * 0.015F)
      .Bind(Bone::RightHand);
}

Mesh WeldingMask(const Figure& f) {
  // Plate, frame and glowing slit have lifts of 0.026, 0.034 and 0.037, so each shows over the
  // last. The frame leaves a border of 0.016 above and below the slit.
  Mesh mask = f.skull.Layer(BothSides({{0, 1.63F, kEnd}, {45, 1.6F, kEnd}, {90, 1.62F, kEnd}, {180, 1.68F, kEnd}}),
                            kIron, 0.026F);
  mask += f.skull.Layer(Band(1.662F, 1.716F, -45, 45), kWebbing, 0.034F) +
          f.skull.Cover(Band(1.678F, 1.7F, -38, 38), Glowing(Hex(0xff4828)), 0.037F);
  // The horns are added after the blotching, so they stay plain bone; their last radius of 0
  // closes them to a point.
  return Blotched(mask, Hex(0x8a4a2c)) +
         Tube({{0.09F, 1.74F, 0}, {0.17F, 1.77F, 0.02F}, {0.19F, 1.88F, 0.05F}}, {0.03F, 0.024F, 0}, 5)
             .Paint(kBone)
             .Mirror();
}

void Butcher(Figure& f) {
  const Color apron = Hex(0xd8d0bc), trousers = Hex(0x38343c);
  AddSnarl(f, {.eyes = Hex(0xff4828), .gape = 1.1F});
  f.cap += WeldingMask(f);
  // One right glove serves both hands: a copy is clenched round the cleaver and another is flipped
  // for the open left hand.
  const Mesh glove = HandMesh({Hex(0x7a2024), Hex(0x7a2024)}, f.physique.hands, f.detail);
  f.body +=
      Blotched(BareTrunk(f) + BareArm(f).Mirror(), Hex(0x8a5064)) + Stitches(f, {130, 1.42F}, {220, 1.2F}, 0.003F);
  f.body += f.trunk.Layer(BothSides({{0, 0.96F, 1.4F}, {30, 0.96F, 1.4F}, {67.5F, 0.96F, 1.15F}}), apron, 0.016F) +
            Skirt(f, {apron, 0.56F, 0.05F, 0.012F}, -45, 45);
  // Stains need more lift than the cloth under them: 0.02 over the bib at 0.016, and 0.028 over
  // the skirt.
  f.body += Stain(f.trunk, {12, 1.25F}, {24, 0.09F}, 0.02F) + Stain(f.trunk, {-30, 1.08F}, {16, 0.06F}, 0.02F) +
            Stain(f.skirt, {26, 0.8F}, {15, 0.06F}, 0.028F);
  // The braces start at 1.37 in front, under the apron's top edge at 1.4, and end at the back on
  // the strap that begins at 1.05.
  f.body += f.Trim(Braces(f, kLeather, 1.37F, 1.05F, 0.02F)) + f.trunk.Layer(Band(1.05F, 1.09F), kLeather, 0.024F);
  // FlipX moves the shoulder guard to the other arm instead of doubling it. The spikes are lifted
  // less than the iron, so their roots are hidden in it.
  f.body += (f.arm.Layer(Band(kStart, 0.11F), kIron, 0.025F) +
             Spikes(f.arm, {{90, 0, 0.15F}, {40, 0.06F, 0.11F}, {140, 0.06F, 0.11F}}, 0.02F))
                .FlipX();
  f.body +=
      f.arm.Layer(Band(0.38F, kEnd), Hex(0x7a2024), 0.01F).Mirror() + Clenched(glove) + Mesh(glove).FlipX() + Cleaver();
  f.body += Seat(f, trousers) + TrouserLeg(f, {trousers, 0.11F}).Mirror() + Boots(f, Hex(0x2c2c2c), 0.34F);
}

Mesh Tanks() {
  const Mesh tank = Cylinder(0.062F, 0.3F, 8).Paint(Glowing(kToxin)).Gradient(0.6F) +
                    Cylinder(0.074F, 0.06F, 8).Move(kUp * -0.04F).Paint(kIron) +
                    Cone(0.074F, 0.05F, 0.08F, 8).Move(kUp * 0.29F).Paint(kIron);
  // Tank and hose are built for one side and then mirrored. Binding the finished pair to the chest
  // keeps it rigid when the spine bends.
  return (Mesh(tank).Turn({0, 0, -14}).Move({0.12F, 1.36F, -0.27F}) +
          Tube(Spline({{0.2F, 1.71F, -0.27F}, {0.2F, 1.76F, -0.19F}, {0.13F, 1.62F, -0.11F}, {0.1F, 1.48F, -0.08F}}, 2),
               0.017F, 5)
              .Paint(kWebbing))
      .Mirror()
      .Bind(Bone::Chest);
}

void Colonel(Figure& f) {
  const Color uniform = Hex(0x77804c), armour = Hex(0x505a5c), warning = Hex(0xe8b828);
  AddSnarl(f, {.eyes = kToxin, .gape = 1.2F});
  f.cap += CombatHelmet(f, armour) +
           Spikes(f.skull, {{0, 1.78F, 0.06F}, {0, 1.802F, 0.08F}, {180, 1.78F, 0.06F}}, 0.025F) +
           f.skull.Cover(Spot({0, 1.75F}, {14, 0.018F}), warning, 0.032F);
  f.body += Top(f, {uniform, 1.02F}) + Collar(f, armour, 0.08F, 0.04F) + f.Gear(Tanks()) + Belt(f, kWebbing, warning);
  // The chest boil has to break through the armour. At size 0.085 its tip stands 0.068 off the
  // trunk, and the forward move takes it to about 0.098, well past the plate's lift of 0.035.
  f.body += f.trunk.Layer(BothSides({{0, 1.2F, 1.45F}, {45, 1.25F, 1.47F}, {67.5F, 1.28F, 1.38F}}), armour, 0.035F) +
            Boils(f, f.trunk, {{0, 1.34F, 0.085F}}, kToxin).Move(kForward * 0.03F);
  // The two belly plates end at 1.115 and 1.185, leaving gaps of 0.015 between them and below the
  // chest plate at 1.2.
  for (const float y : {1.06F, 1.13F}) f.body += f.Trim(f.trunk.Layer(Band(y, y + 0.055F, -40, 40), armour, 0.022F));
  f.body += (Sleeve(f, {uniform, 0.2F, 0.05F}) + f.arm.Layer(Band(kStart, 0.12F), armour, 0.032F) +
             f.arm.Cover(Band(0.08F, 0.12F), warning, 0.035F))
                .Mirror();
  f.body += Spikes(f.arm, {{90, 0.33F, 0.17F}, {90, 0.42F, 0.13F}, {150, 0.37F, 0.12F}, {90, 0.0F, 0.2F}}).Mirror() +
            Boils(f, f.arm, {{20, 0.35F, 0.05F}, {30, 0.44F, 0.035F}}, kToxin).Mirror();
  f.body += HandMesh({f.skin, kBone, 0.06F}, f.physique.hands, f.detail).Mirror();
  f.body +=
      Seat(f, uniform) + TrouserLeg(f, {uniform, 0.11F}).Mirror() + KneePads(f, armour) + Boots(f, kWebbing, 0.32F);
}

}  // namespace

// The ids must match the keys in Sittings(), or the design gets no portrait. Proportions left out
// keep their defaults, and those given must follow the order of declaration. The last two ask for
// Hero detail, which selects the richer branches in the wardrobe, such as solid braces and boot
// straps.
std::vector<Design> Monsters() {
  return {
      {"20002",
       Role::Zombie,
       {.chest = 0.88F,
        .waist = 0.68F,
        .hips = 0.85F,
        .neck = 0.8F,
        .arms = 0.7F,
        .forearms = 0.8F,
        .legs = 0.84F,
        .hands = 1.2F,
        .head = 1.12F,
        .jaw = 0.85F,
        .hump = 0.03F},
       Hex(0xc8766a),
       Runner},
      {"20003",
       Role::Zombie,
       {.chest = 1.15F,
        .waist = 1.5F,
        .hips = 1.25F,
        .neck = 1.45F,
        .arms = 1.3F,
        .forearms = 1.2F,
        .legs = 1.25F,
        .hands = 1.3F,
        .head = 1.12F,
        .jaw = 1.35F,
        .belly = 0.17F,
        .hump = 0.04F},
       Hex(0xb0b060),
       Bloater},
      {"20004",
       Role::Zombie,
       {.chest = 1.45F,
        .waist = 1.15F,
        .hips = 1.1F,
        .neck = 1.6F,
        .arms = 1.9F,
        .forearms = 2.05F,
        .legs = 1.25F,
        .hands = 1.8F,
        .head = 1,
        .jaw = 1.3F,
        .hump = 0.07F},
       Hex(0x8894a4),
       Brute},
      {"30001",
       Role::Zombie,
       {.chest = 1.38F,
        .waist = 1.5F,
        .hips = 1.3F,
        .neck = 1.55F,
        .arms = 1.75F,
        .forearms = 1.75F,
        .legs = 1.35F,
        .hands = 1.6F,
        .head = 1.02F,
        .jaw = 1.3F,
        .belly = 0.11F,
        .hump = 0.05F},
       Hex(0xb8988c),
       Butcher,
       Detail::Hero},
      {"30002",
       Role::Zombie,
       {.chest = 1.42F,
        .waist = 1.1F,
        .hips = 1.1F,
        .neck = 1.45F,
        .arms = 1.65F,
        .forearms = 1.9F,
        .legs = 1.28F,
        .hands = 1.7F,
        .head = 1.02F,
        .jaw = 1.2F,
        .hump = 0.04F},
       Hex(0x9aa890),
       Colonel,
       Detail::Hero},
  };
}

}  // namespace forge
