/*
 * Dresses the five heroes and lists their designs. Each dressing function receives a figure with
 * bare forms and adds pieces to its head and body; helpers build the gear that only heroes carry.
 * What lies over what is settled by lift alone: a trim needs slightly more than the cloth beneath
 * it, or it would sink in. Paired pieces are made for one side and mirrored, while single ones are
 * left as they are or flipped across. Dressed calls these functions through the table at the end
 * and afterwards seats and shades the result.
 */
#include "figures/Faces.h"
#include "figures/Wardrobe.h"

namespace forge {
namespace {

Mesh RolledCuff(const Figure& f, Color color, float at) {
  // Reaches 0.03 back over the sleeve and 0.02 past `at`, so it hides the end of a sleeve that is
  // given the same length.
  return f.arm.Layer(Band(at - 0.03F, at + 0.02F), color, 0.018F);
}

Mesh Watch(const Figure& f) {
  return f.arm.Layer(Band(0.495F, 0.52F), kWebbing, 0.004F) +
         f.arm.Place(Cylinder(0.019F, 0.011F, 8).Turn({90, 0, 0}).Paint(kSteel), 90, 0.508F, 0.002F);
}

Mesh Holster(const Figure& f) {
  const Mesh pistol =
      ExtrudeSide({{-0.02F, -0.1F}, {0.015F, -0.1F}, {0.03F, 0.05F}, {-0.035F, 0.05F}}, 0.034F).Paint(kWebbing) +
      Beam({0, 0.06F, 0.015F}, {0, 0.085F, -0.075F}, {0.026F, 0.04F}).Paint(Hex(0x45484e));
  return f.leg.Layer(Band(0.7F, 0.73F), kWebbing, 0.013F) +
         f.leg.Place(Mesh(pistol).Turn({0, -90, 0}), 90, 0.76F, 0.026F);
}

Mesh CargoPocket(const Figure& f, Color color) {
  return f.leg.Place(Pouch({0.1F, 0.12F, 0.022F}, color, Shade(color, 0.5F)), 90, 0.68F, 0.003F);
}

// Placed upright on the shoulder blades, its +Z pointing away from the wearer.
Mesh OnBack(const Figure& f, Mesh gear, float height, float lift) {
  // Only the depth is taken from the trunk, so the gear stays upright and centred whatever the
  // slope of the back.
  return gear.Turn({0, 180, 0}).Move({0, height, f.trunk.At(160, 1.32F, lift).position.z}).Bind([](Vec3 point) {
    // Weights are read 0.08 higher up and no higher than 1.4: a point at 1.2 reads 1.28, one at
    // 1.45 reads 1.4. Sideways position is dropped, so both edges of the gear bend alike.
    return TrunkWeights({0, std::min(point.y + 0.08F, 1.4F), 0});
  });
}

Mesh Rucksack() {
  const Color canvas = Hex(0x6f7a48);
  Mesh pack = LoftY({{{0, -0.17F, 0.04F}, {0.11F, 0.05F}, 3},
                     {{0, -0.13F, 0.05F}, {0.135F, 0.075F}, 4},
                     {{0, 0.02F, 0.055F}, {0.132F, 0.068F}, 4},
                     {{0, 0.1F, 0.045F}, {0.12F, 0.056F}, 4}},
                    12, {.creaseDegrees = 80})
                  .Paint(canvas)
                  .Gradient(0.75F);
  // The lid is slightly wider than the pack and begins below its top, so it overlaps like a flap.
  pack += LoftY({{{0, 0.03F, 0.06F}, {0.136F, 0.074F}, 4},
                 {{0, 0.11F, 0.05F}, {0.13F, 0.066F}, 4},
                 {{0, 0.145F, 0.035F}, {0.095F, 0.042F}, 3}},
                12)
              .Paint(Shade(canvas, 1.14F));
  // The strap is laid out in the middle plane, over the lid and down its front, with its buckle.
  const Mesh strap =
      Sweep(Rectangle({0.024F, 0.006F}),
            {{0, 0.135F, -0.02F}, {0, 0.146F, 0.07F}, {0, 0.112F, 0.117F}, {0, 0.03F, 0.136F}, {0, -0.035F, 0.127F}})
          .Paint(kLeather) +
      Box({0.034F, 0.028F, 0.008F}).Move({0, 0.022F, 0.139F}).Paint(kBrass);
  // Mirrored before it joins the pack. The radio and the bottle below are not, so each hangs on
  // one side only.
  pack += Mesh(strap).Move({0.068F, 0, 0}).Mirror();
  pack += Pouch({0.15F, 0.095F, 0.035F}, Shade(canvas, 0.92F), kBrass).Move({0, -0.092F, 0.118F});
  pack += Radio().Turn({0, 90, 0}).Move({0.128F, 0.0F, 0.055F});
  pack += Lathe({{0, 0}, {0.03F, 0}, {0.03F, 0.11F}, {0.014F, 0.125F}, {0.014F, 0.145F}, {0, 0.145F}}, 7)
              .Paint(Hex(0xc8502c))
              .Move({-0.158F, -0.13F, 0.055F});
  return pack;
}

// The drifter: leather jacket, jeans and all he owns on his back.
void John(Figure& f) {
  const Color jacket = Hex(0x9a5a30), lining = Hex(0xd9c29a), jeans = Hex(0x3f5c84), hair = Hex(0x654228);
  AddFace(f, {.brows = Shade(hair, 0.7F), .iris = Hex(0x3f6f8f)});
  // A lift of 0.0015 makes this stubble, and mixing the hair with the skin lets the face show
  // through.
  f.head +=
      Hair(f, hair) + Beard(f, Lerp(f.skin, hair, 0.42F), 0.0015F) + Moustache(f, Lerp(f.skin, hair, 0.5F), 0.002F);
  for (const float degrees : {-44.0F, -18.0F, 8.0F, 34.0F})
    f.head += Lock(f, hair, {degrees, 1.752F}, {0.024F, 0.062F - std::abs(degrees) * 0.0004F, 0.006F}, 0.03F);
  for (const float degrees : {-70.0F, 0.0F, 70.0F})
    f.head += Lock(f, hair, {degrees, 1.79F}, {0.01F, 0.012F, -0.09F}, 0.036F);
  for (const float degrees : {120.0F, 150.0F, 180.0F, 210.0F, 240.0F})
    f.head += Lock(f, hair, {degrees, 1.772F}, {(180 - degrees) * 0.0004F, -0.075F, -0.034F}, 0.03F);

  // The shirt covers only the front, as the jacket hides the rest.
  f.body +=
      f.trunk.Cover(Band(1.02F, 1.48F, -45, 45), Hex(0xd8d4c8), kShirt) + f.trunk.Cover(Band(1.46F, kEnd), f.skin);
  f.body += Jacket(f, jacket, 1.035F, 17) + Collar(f, lining, 0.05F, 0.028F);
  // The hem runs from 17 to 343 degrees to leave the same gap as the jacket, whose opening is 17.
  // Change both together.
  f.body += f.trunk.Cover(Band(1.035F, 1.075F, 17, 343), Shade(jacket, 0.62F), kJacket + 0.003F);
  f.body += f.trunk.Layer({{15, 1.25F, 1.4F}, {27, 1.37F, 1.47F}}, lining, kJacket + 0.007F).Mirror();
  // Sleeves and cuffs come in pairs, but the watch is flipped instead of mirrored and so is worn
  // on one wrist.
  f.body += (Sleeve(f, {jacket, 0.36F}) + RolledCuff(f, lining, 0.36F)).Mirror() + Watch(f).FlipX();
  f.body += f.arm.Layer(Band(kStart, 0.05F), Shade(jacket, 0.7F), 0.012F).Mirror();
  // Not mirrored: the red band goes on the arm without the watch.
  f.body += f.arm.Cover(Band(0.125F, 0.165F), Hex(0xc03028), 0.012F) + Gloves(f, Hex(0x3a3230), f.skin);
  f.body += Seat(f, jeans) + TrouserLeg(f, {jeans, 0.11F}).Mirror() + Belt(f, Hex(0x33261e), kBrass) + Holster(f);
  f.body += FlankCreases(f, jacket, kJacket) + SleeveCreases(f, jacket) + TrouserCreases(f, jeans);
  f.body +=
      f.trunk.Layer({{36, 1.2F, 1.23F}, {90, 1.15F, 1.175F}, {166, 1.14F, 1.165F}}, Hex(0x4a5232), kStrap).Mirror();
  f.body +=
      Boots(f, Hex(0x6a4628), 0.22F) + Braces(f, Hex(0x4a5232), 1.2F, 1.4F) + OnBack(f, Rucksack(), 1.28F, kJacket);
}

// The paramedic: cropped red jacket, ponytail and a first-aid bag.
void Alice(Figure& f) {
  const Color jacket = Hex(0xc8343a), white = Hex(0xece8e0), trousers = Hex(0x343a48), hair = Hex(0xd0a05a);
  AddFace(f, {.brows = Hex(0x74502c),
              .iris = Hex(0x3c8a62),
              .lips = Hex(0xc0585a),
              .frown = 0.002F,
              .browWeight = 0.0028F,
              .nose = 0.75F});
  f.head += Hair(f, hair, 0.017F, 1.742F, 1.625F);
  // A fringe swept to one side: its lower edge climbs from 1.66 at -72 degrees to 1.765 at 24. It
  // is lifted 0.006 above the hair it falls over.
  f.head += f.skull.Layer(
      {{-72, 1.66F, 1.76F}, {-45, 1.7F, 1.78F}, {-22.5F, 1.712F, 1.785F}, {0, 1.728F, 1.79F}, {24, 1.765F, 1.79F}},
      Shade(hair, 1.08F), 0.023F);
  f.head += Lock(f, hair, {62, 1.745F}, {0.0F, -0.15F, 0.008F}, 0.024F).Mirror();
  // The sideways drift of the later points lets the ponytail swing a little to one side.
  const auto tail = Spline({{0, 1.745F, -0.095F},
                            {0, 1.765F, -0.15F},
                            {0.004F, 1.69F, -0.19F},
                            {0.012F, 1.59F, -0.175F},
                            {0.03F, 1.51F, -0.185F}},
                           2);
  f.head += Tube(tail, {0.018F, 0.032F, 0.042F, 0.03F, 0}, 7)
                .PaintFaces([&](const Vertex& v) { return Shade(hair, std::abs(v.normal.x) > 0.75F ? 0.82F : 1); })
                .Gradient(0.75F, 1.05F);
  // A short wide sleeve round the root of the tail serves as the hair tie.
  f.head += Tube({{0, 1.752F, -0.11F}, {0, 1.76F, -0.128F}}, 0.03F, 7).Paint(jacket);

  f.body += Top(f, {Hex(0x2a2c34), 1.02F, 0, kShirt}, 1.41F) + Jacket(f, jacket, 1.15F, 24) +
            Collar(f, Shade(jacket, 0.8F), 0.055F, 0.008F);
  // The angles repeat the jacket's opening of 24 degrees, since 360 - 24 = 336.
  f.body += f.trunk.Cover(Band(1.15F, 1.185F, 24, 336), white, kJacket + 0.003F);
  f.body += f.trunk.Cover(Spot({180, 1.335F}, {36, 0.085F}), white, kJacket + 0.002F);
  // Both bars of the cross are centred on 180 degrees and 1.335, like the white patch. Their lifts
  // differ by 0.0005, as surfaces at equal height would flicker where they cross.
  f.body += f.trunk.Cover(Band(1.275F, 1.395F, 173, 187), Hex(0x2a9a78), kJacket + 0.004F) +
            f.trunk.Cover(Band(1.315F, 1.355F, 159, 201), Hex(0x2a9a78), kJacket + 0.0045F);
  // The stripe runs down the outer arm, 18 degrees to either side of 90, and ends at 0.39, where
  // the cuff begins.
  f.body += (Sleeve(f, {jacket, 0.42F}) + RolledCuff(f, white, 0.42F) +
             f.arm.Cover(Band(-0.04F, 0.39F, 72, 108), white, 0.0105F))
                .Mirror();
  f.body += Gloves(f, kWebbing, f.skin) + Seat(f, trousers) + TrouserLeg(f, {trousers, 0.11F, 0, 0.003F}).Mirror();
  f.body += SleeveCreases(f, jacket) +
            f.trunk.Cover(Band(1.185F, 1.42F, 67.5F, 112.5F), Shade(jacket, 0.6F), kJacket + 0.002F).Mirror();
  f.body += f.trunk.Cover({{112.5F, 1.42F, 1.432F}, {180, 1.44F, 1.452F}}, white, kJacket + 0.002F).Mirror();
  f.body += Belt(f, kLeather) + Holster(f) + Boots(f, Hex(0x6e4a34), 0.42F);
  f.body += f.trunk.Place(Pouch({0.17F, 0.11F, 0.06F}, Hex(0x2a9a78), white), 200, 0.99F, 0.01F) +
            f.trunk.Place(Radio(), 125, 1.02F, 0.014F);
}

Mesh BackPlate(Color armour, Color marking) {
  Mesh plate =
      Extrude(
          Rounded({{-0.14F, -0.17F}, {0.14F, -0.17F}, {0.14F, 0.06F}, {0.1F, 0.15F}, {-0.1F, 0.15F}, {-0.14F, 0.06F}},
                  0.02F, 1),
          0.05F, 0.012F)
          .Paint(armour);
  for (const float y : {0.1F, 0.065F}) {
    // Half of a chevron, lower at the middle than at the outer end; the mirror completes the V.
    plate += Polygon({{0, y - 0.028F}, {0.07F, y}, {0.07F, y + 0.02F}, {0, y - 0.008F}})
                 .TurnInsideOut()
                 .Move({0, 0, 0.027F})
                 .Paint(marking)
                 .Mirror();
  }
  plate += Box({0.25F, 0.016F, 0.008F}).Move({0, 0.005F, 0.027F}).Paint(kWebbing);
  for (const float x : {-0.082F, 0.0F, 0.082F})
    plate += Pouch({0.07F, 0.125F, 0.036F}, Shade(armour, 1.3F)).Move({x, -0.085F, 0.024F});
  // Added after the mirrored markings and left single, so the radio sits on one edge of the plate.
  return plate + Radio().Move({0.135F, 0.08F, 0.0F});
}

// The police marksman: navy fatigues under a plate carrier.
void Blake(Figure& f) {
  const Color navy = Hex(0x476ba6), armour = Hex(0x4e5562), yellow = Hex(0xf2c23a), hair = Hex(0x221c1c);
  AddFace(f, {.brows = hair, .nose = 1.12F});
  // The hair is kept at 0.004 to stay under the cap, whose crown is lifted 0.016.
  f.head += Hair(f, hair, 0.004F) + Beard(f, hair, 0.005F) + Moustache(f, hair, 0.005F) + Sunglasses(f, Hex(0xe08a30));
  // The badge needs more lift than the crown: 0.019 against 0.016. The cap goes into the head
  // mesh, which makes no difference for a hero, as Dressed merges both.
  f.head += PeakedCap(f, Shade(navy, 0.8F), armour) + f.skull.Cover(Spot({0, 1.758F}, {16, 0.016F}), yellow, 0.019F);
  f.head += Cone(0.036F, 0.028F, 0.03F, 8).Turn({0, 0, -90}).Move({0.088F, 1.668F, -0.004F}).Paint(armour).Mirror();
  // The microphone arm curves from one ear cup to the mouth and is not mirrored, unlike the cups.
  f.head += Tube({{0.108F, 1.655F, 0.01F}, {0.09F, 1.61F, 0.08F}, {0.04F, 1.598F, 0.122F}}, {0.004F, 0.004F, 0.008F}, 4)
                .Paint(kWebbing);

  f.body += Top(f, {navy, 1.02F, 0, kShirt}, 1.49F) + Collar(f, navy, 0.05F, 0.004F);
  // The front panel reaches 1.43 as far as 40 degrees, then falls to 1.26 by 67.5, which leaves
  // room for the arms.
  f.body += f.trunk.Layer(
      BothSides({{0, 1.08F, 1.43F}, {40, 1.08F, 1.43F}, {67.5F, 1.08F, 1.26F}, {180, 1.08F, 1.26F}}), armour, 0.024F);
  f.body += Braces(f, armour, 1.41F, 1.38F, 0.022F) + OnBack(f, BackPlate(armour, yellow), 1.29F, 0.02F);
  for (const float degrees : {-27.0F, 0.0F, 27.0F})
    f.body += f.trunk.Place(Pouch({0.066F, 0.115F, 0.03F}, Shade(armour, 1.3F)), degrees, 1.17F, 0.022F);
  f.body += f.trunk.Cover(Band(1.34F, 1.385F, -20, 20), yellow, 0.027F);
  // The shoulder pad spans 95 degrees to either side of 90 and so wraps more than half the arm.
  // Its stripe lies 0.003 above it.
  f.body += (Sleeve(f, {navy, 0.55F}) + f.arm.Layer(Spot({90, 0.045F}, {95, 0.085F}), armour, 0.022F) +
             f.arm.Cover(Band(0.075F, 0.095F, 45, 135), yellow, 0.025F) +
             f.arm.Layer(Spot({180, kElbow}, {80, 0.055F}), armour, 0.02F))
                .Mirror();
  f.body += Gloves(f, kWebbing, armour) + Seat(f, navy) + TrouserLeg(f, {navy, 0.11F}).Mirror() + Belt(f, kWebbing);
  f.body += SleeveCreases(f, navy) + TrouserCreases(f, navy);
  // The pocket is flipped to the other leg because on this one it would run into the holster: both
  // sit at 90 degrees, at lengths of 0.68 and 0.76.
  f.body += Holster(f) + CargoPocket(f, navy).FlipX() + KneePads(f, armour) + Boots(f, Hex(0x2a2a30));
}

Mesh Machete() {
  // Built upright about the origin, sheath down and grip up, so that the caller can tilt it with a
  // single turn.
  return Extrude({{-0.022F, -0.27F}, {0.034F, -0.2F}, {0.028F, 0.14F}, {-0.028F, 0.14F}}, 0.022F, 0.006F)
             .Paint(kLeather) +
         Box({0.08F, 0.014F, 0.028F}).Move(kUp * 0.147F).Paint(kBrass) +
         Cone(0.015F, 0.021F, 0.12F, 6).Move(kUp * 0.15F).Paint(kBone) +
         Box({0.066F, 0.024F, 0.028F}).Move(kUp * 0.06F).Paint(Shade(kLeather, 1.6F));
}

// Crossed stripes on a limb or trunk between two lengths.
Mesh Checks(const Form& form, float from, float to, float stepDegrees, Color color, float lift) {
  Mesh checks;
  // Rings start every 0.085 and keep 0.03 from both ends. From -0.03 to 0.38 that gives five, at
  // 0, 0.085, 0.17, 0.255 and 0.34.
  for (float at = from + 0.03F; at < to - 0.03F; at += 0.085F) checks += form.Cover(Band(at, at + 0.028F), color, lift);
  // Each lengthwise stripe fills a third of its step: 72 degrees give five stripes of 24. The step
  // must be above 0, or the loop would not end. The extra lift keeps them clear of the rings.
  for (float degrees = 0; degrees < 360; degrees += stepDegrees) {
    checks += form.Cover(Band(from, to, degrees, degrees + stepDegrees / 3), Shade(color, 0.8F), lift + 0.001F);
  }
  return checks;
}

// The old hunter: hat, grey beard, checked shirt and a bandolier.
void Hawkins(Figure& f) {
  const Color shirt = Hex(0xb8402e), checks = Hex(0x62281f), vest = Hex(0xb89a62), trousers = Hex(0x4f5a40),
              hair = Hex(0xcfcac2);
  AddFace(f, {.brows = hair, .iris = Hex(0x566a72), .frown = 0.002F, .browWeight = 0.0065F, .nose = 1.2F});
  f.head += Hair(f, Shade(hair, 0.9F), 0.007F) + Beard(f, hair, 0.014F) + Moustache(f, hair, 0.013F);
  // These hang from the nape at 1.68, below the hat, so they stay visible under its brim.
  for (const float degrees : {125.0F, 152.0F, 180.0F, 208.0F, 235.0F})
    f.head += Lock(f, Shade(hair, 0.85F), {degrees, 1.68F}, {0, -0.095F, 0.006F}, 0.028F);
  f.head += Lock(f, hair, {0, 1.574F}, {0, -0.065F, -0.004F}, 0.046F) + BrimmedHat(f, Hex(0x6a4c34), Hex(0x2e2420));

  f.body += f.trunk.Cover(Band(1.02F, 1.5F, -45, 45), shirt, kShirt) + f.trunk.Cover(Band(1.48F, kEnd), f.skin);
  f.body += Jacket(f, vest, 0.99F, 14) + Collar(f, Hex(0xeee4cc), 0.045F, 0.045F);
  // A yoke across the shoulders, deepest in the middle of the back, where it reaches down to 1.35.
  f.body += f.trunk.Layer(
      {{112, 1.41F, 1.48F}, {146, 1.39F, 1.48F}, {180, 1.35F, 1.48F}, {214, 1.39F, 1.48F}, {248, 1.41F, 1.48F}},
      Shade(vest, 0.72F), kJacket + 0.004F);
  f.body += f.trunk.Place(Pouch({0.085F, 0.09F, 0.022F}, vest, kBrass), 42, 1.08F, kJacket).Mirror() +
            Sash(f, kLeather, 0.027F);
  // Five shells climb along the sash, from -13 degrees at 1.25 to 13 degrees at 1.35, and sit
  // 0.006 further out than the sash.
  for (int i = -2; i <= 2; ++i) {
    const Mesh shell = Cylinder(0.011F, 0.066F, 5)
                           .PaintFaces([](const Vertex& v) { return v.normal.y > 0.5F ? kBrass : Hex(0xd03428); })
                           .Move(kUp * -0.033F);
    f.body += f.trunk.Place(Mesh(shell).Turn({0, 0, 50}), float(i) * 6.5F, 1.3F + float(i) * 0.025F, 0.033F);
  }
  f.body += FlankCreases(f, vest, kJacket) + TrouserCreases(f, trousers) +
            f.trunk.Cover(Band(0.99F, 1.02F, 14, 346), kLeather, kJacket + 0.003F);
  f.body += OnBack(f, Machete().Turn({0, 0, -32}), 1.27F, 0.04F);
  // The checks run to 0.38 and the cuff starts at 0.37, which hides their ends.
  f.body += (Sleeve(f, {shirt, 0.4F}) + Checks(f.arm, -0.03F, 0.38F, 72, checks, 0.0095F) +
             RolledCuff(f, Shade(shirt, 0.85F), 0.4F))
                .Mirror();
  f.body += Gloves(f, Hex(0x8a6238), Hex(0x8a6238)) + Seat(f, trousers) + TrouserLeg(f, {trousers, 0.11F}).Mirror() +
            Boots(f, kLeather, 0.3F);
}

Mesh FireAxe() {
  // Upright about the origin with the head at the top; the two dark boxes are the clips that hold
  // the handle.
  return Tube({kUp * -0.32F, kUp * 0.27F}, {0.018F, 0.015F}).Paint(Hex(0xc89858)) +
         Extrude({{-0.11F, 0.225F}, {-0.02F, 0.2F}, {0.1F, 0.175F}, {0.1F, 0.27F}, {-0.02F, 0.255F}}, 0.034F, 0.008F)
             .Paint(Hex(0xd02c24)) +
         Extrude({{0.094F, 0.177F}, {0.128F, 0.162F}, {0.128F, 0.28F}, {0.094F, 0.268F}}, 0.016F, 0.006F)
             .Paint(kSteel) +
         Box({0.06F, 0.03F, 0.044F}).Paint(kWebbing).Move(kUp * 0.06F) +
         Box({0.06F, 0.03F, 0.044F}).Paint(kWebbing).Move(kUp * -0.12F);
}

Mesh Mohawk(Color color) {
  // The outline is given in the head's own heights, forward distance first, so the crest needs no
  // placing. High and low points alternate to form the spikes.
  const Outline crest{{0.098F, 1.74F},   {0.118F, 1.8F},   {0.07F, 1.846F},   {0.052F, 1.826F},  {0.005F, 1.856F},
                      {-0.012F, 1.83F},  {-0.07F, 1.838F}, {-0.076F, 1.808F}, {-0.128F, 1.786F}, {-0.118F, 1.758F},
                      {-0.142F, 1.712F}, {-0.098F, 1.65F}, {0, 1.72F}};
  return ExtrudeSide(crest, 0.056F, 0.012F).Paint(color).Gradient(0.8F, 1.15F);
}

// The fireman: broad and bare-armed, with his axe.
void Carter(Figure& f) {
  // The ink multiplies the skin, so the tattoo keeps the tone of whoever wears it.
  const Color vest = Hex(0x485060), trousers = Hex(0xc08a34), stripe = Glowing(Hex(0xe8e860), 0.25F),
              hair = Hex(0xa85630), ink = f.skin * Hex(0x50607a);
  AddFace(f,
          {.brows = Shade(hair, 0.7F), .iris = Hex(0x5a7a48), .frown = 0.004F, .browWeight = 0.0055F, .nose = 1.15F});
  // Hair this close to the skull and mixed with the skin reads as a shaved scalp beside the crest.
  f.head += Hair(f, Lerp(f.skin, Hex(0x4a3028), 0.62F), 0.002F) + Beard(f, hair, 0.009F) + Moustache(f, hair, 0.009F);
  f.head += Mohawk(hair);

  f.body += Top(f, {vest, 1.02F, 0, kShirt}, 1.44F) + Braces(f, Hex(0xd03a2c), 1.02F, 1.02F, 0.013F);
  f.body += f.trunk.Layer(Band(1.2F, 1.235F), stripe, 0.009F) + OnBack(f, FireAxe().Turn({0, 180, -22}), 1.25F, 0.03F);
  // The mirror applies to the sleeve alone, so the tattoo stays on one arm; the bandage below is
  // flipped to the other.
  f.body += Sleeve(f, {vest, 0.06F}).Mirror() +
            f.arm.Cover(Ragged(Band(0.15F, 0.17F), 0.03F, 0.04F, 36), ink, 0.0015F) +
            f.arm.Cover(Band(0.095F, 0.106F), ink, 0.0015F);
  f.body += f.arm.Layer(Band(0.36F, 0.45F), Hex(0xe4dccc), 0.004F).FlipX();
  f.body += Gloves(f, Hex(0xd8a038), Hex(0x4a4038)) + f.arm.Layer(Band(0.49F, 0.54F), Hex(0xd8a038), 0.012F).Mirror();
  // The trousers stand off by 0.016, so the pocket is moved outwards, before mirroring so that
  // both go the right way.
  f.body += Seat(f, trousers) +
            (TrouserLeg(f, {trousers, 0.11F, 0, 0.016F}) + CargoPocket(f, trousers).Move(kRight * 0.01F)).Mirror();
  // The stripes must clear the loose trousers: 0.019 for the wide one and 0.021 for the steel one
  // on top of it.
  f.body +=
      (f.leg.Cover(Band(0.28F, 0.35F), stripe, 0.019F) + f.leg.Cover(Band(0.305F, 0.325F), kSteel, 0.021F)).Mirror();
  // The creases are given the same 0.016 as the trouser legs and have to change with them.
  f.body += FlankCreases(f, vest, kShirt) + TrouserCreases(f, trousers, 0.016F);
  f.body += Belt(f, kWebbing) + KneePads(f, vest) + Shoes(f, Hex(0x2a2a2e), Hex(0xd8a038));
  f.body += f.trunk.Place(Torus(0.055F, 0.02F, 10, 4).Turn({90, 0, 0}).Paint(Hex(0xd8ccb0)), 235, 0.96F, 0.03F);
}

}  // namespace

std::vector<Design> Heroes() {
  // Proportions that are not named keep their defaults. No entry sets a detail, so the role
  // selects Detail::Hero, and BuildFigure returns these models without a far version.
  return {
      {"John", Role::Hero, {}, Hex(0xe2a983), John},
      {"Alice", Role::Hero, kWoman, Hex(0xf0bf9e), Alice},
      {"Blake", Role::Hero, {.chest = 1.03F, .neck = 1.08F, .arms = 1.05F, .legs = 1.05F}, Hex(0x9c6646), Blake},
      {"Hawkins", Role::Hero, {.chest = 0.98F, .waist = 1.08F, .arms = 0.96F, .belly = 0.025F}, Hex(0xdca080), Hawkins},
      {"Carter",
       Role::Hero,
       {.chest = 1.16F,
        .waist = 1.08F,
        .hips = 1.04F,
        .neck = 1.25F,
        .arms = 1.36F,
        .forearms = 1.3F,
        .legs = 1.08F,
        .hands = 1.22F,
        .jaw = 1.14F},
       Hex(0xe0a078),
       Carter},
  };
}

}  // namespace forge
