/*
 * Clothes, hands, footwear and small props are built here as meshes over a figure's forms. Cuts
 * are given in degrees round a form, with 0 at the front and 180 at the back, and in distance
 * along it: height for trunk and legs, shoulder to hand for the arm. Garments that can be torn go
 * through Hemmed, which picks between a plain layer and a ragged cover. Most pieces made for one
 * side end in Mirror(), but Sleeve, TrouserLeg and BareArm leave that to the caller.
 */
#include "figures/Wardrobe.h"

namespace forge {
namespace {

// Skin runs this far under the edge of the cloth, so that no gap opens between them.
constexpr float kOverlap = 0.012F;

enum class Hem { Sleeve, Trousers, Trunk };

Mesh Hemmed(const Figure& f, const Form& form, const Cut& cut, const Garment& garment, Hem hem) {
  // Without rags, or at Far detail, the edge stays straight and the garment keeps its exact lift.
  if (garment.rags == 0 || f.detail == Detail::Far) return form.Layer(cut, garment.color, garment.lift);
  const float step = hem == Hem::Trunk ? 36 : 60;
  // An arm is measured towards the hand, so a sleeve frays at the upper limit of its cut; trousers
  // and trunk garments fray at the lower one.
  const Cut torn = hem == Hem::Sleeve ? Ragged(cut, 0, garment.rags, step) : Ragged(cut, garment.rags, 0, step);
  // Rags stand further off, or a bent knee would come through them.
  return form.Cover(torn, garment.color, garment.lift + (hem == Hem::Trousers ? 0.006F : 0.002F));
}

}  // namespace

// A sleeve of 0.54 gets skin from 0.528 to the end of the arm.
Mesh Sleeve(const Figure& f, const Garment& sleeve) {
  return Hemmed(f, f.arm, Band(kStart, sleeve.length), sleeve, Hem::Sleeve) +
         f.arm.Cover(Band(sleeve.length - kOverlap, kEnd), f.skin);
}

Mesh TrouserLeg(const Figure& f, const Garment& trousers) {
  const Mesh cloth = Hemmed(f, f.leg, Band(trousers.length, kEnd), trousers, Hem::Trousers);
  // Trousers that end below 0.12 reach the footwear and need no skin. Those cut at 0.4 get a bare
  // shin up to 0.412.
  return trousers.length < 0.12F ? cloth : cloth + f.leg.Cover(Band(kStart, trousers.length + kOverlap), f.skin);
}

Mesh BareArm(const Figure& f) { return f.arm.Cover(Band(kStart, kEnd), f.skin); }

Mesh Seat(const Figure& f, Color color) { return f.trunk.Cover(Band(kStart, 1.03F), color, 0.002F); }

// The neckline applies at the front and rises to at least 1.49 by 36 degrees, so a low one stays
// narrow: 1.42 climbs to 1.49 and then to the nape at 1.515.
Mesh Top(const Figure& f, const Garment& shirt, float neckline) {
  constexpr float kNape = 1.515F;
  const Cut cloth = BothSides({{0, shirt.length, neckline},
                               {36, shirt.length, std::max(neckline, 1.49F)},
                               {72, shirt.length, kNape},
                               {180, shirt.length, kNape}});
  Mesh top = Hemmed(f, f.trunk, cloth, shirt, Hem::Trunk);
  top += f.trunk.Cover(
      BothSides({{0, neckline - kOverlap, kEnd}, {36, 1.47F, kEnd}, {72, kCollar, kEnd}, {180, kCollar, kEnd}}),
      f.skin);
  // Seat stops at 1.03, so a shirt that ends higher would leave a hole at the waist. One cut at
  // 1.1 gets skin from 1.03 to 1.112.
  if (shirt.length > 1.03F) top += f.trunk.Cover(Band(1.03F, shirt.length + kOverlap), f.skin);
  return top;
}

Mesh Skirt(const Figure& f, const Garment& skirt, float firstDegrees, float lastDegrees) {
  const Mesh outside = Hemmed(f, f.skirt, Band(skirt.length, kEnd, firstDegrees, lastDegrees), skirt, Hem::Trunk);
  // The lining is a darker copy turned to face inwards, so the skirt isn't see-through from below.
  // It stops at 0.9 instead of running to the top.
  return outside + f.Trim(f.skirt.Cover(Band(skirt.length, 0.9F, firstDegrees, lastDegrees), Shade(skirt.color, 0.4F))
                              .TurnInsideOut());
}

// The opening is measured from the front to each side, so 18 leaves 36 degrees open.
Mesh Jacket(const Figure& f, Color color, float hem, float opening) {
  return f.trunk.Layer(RoundTheBack({{opening, hem, 1.4F}, {45, hem, 1.512F}, {180, hem, 1.512F}}), color, kJacket);
}

Mesh Collar(const Figure& f, Color color, float height, float flare) {
  const int steps = f.detail == Detail::Hero ? 10 : 5;
  std::vector<std::vector<Vec3>> rings;
  for (int i = 0; i <= steps; ++i) {
    // The ring runs from 26 to 334 degrees, leaving 52 open at the throat.
    const float degrees = Lerp(26.0F, 334.0F, float(i) / float(steps));
    // The dip is strongest near the front and gone by 75 degrees. It lowers the base, shortens the
    // collar and reduces its flare there.
    const float dip = Ramp(75, 20, std::abs(SignedAngle(degrees)));
    const Vec3 base = f.trunk.At(degrees, 1.515F - 0.03F * dip, 0.008F + 0.012F * dip).position;
    const Vec3 out = Normalized(Flat(base));
    // Three points make the profile: just under the neckline, the standing edge, and the outer
    // edge folded back down.
    rings.push_back({base - kUp * 0.01F, base + kUp * height * (1 - 0.4F * dip) + out * 0.008F,
                     base + out * (0.018F + flare * (1 - 0.5F * dip)) - kUp * 0.004F});
  }
  // Weights are taken as if the point lay at kCollar height, so the whole collar moves with the
  // neckline instead of bending by its own height.
  return f.Trim(Skin(rings).Paint(color).Bind([](Vec3 point) { return TrunkWeights({point.x, kCollar, point.z}); }));
}

// Hero detail gets a belt with thickness and a box for a buckle; otherwise both are thin covers,
// the buckle 0.004 above the belt.
Mesh Belt(const Figure& f, Color color, Color buckle) {
  if (f.detail != Detail::Hero)
    return f.trunk.Cover(Band(0.99F, 1.03F), color, 0.013F) +
           f.Trim(f.trunk.Cover(Band(0.99F, 1.03F, -9, 9), buckle, 0.017F));
  return f.trunk.Layer(Band(0.985F, 1.03F), color, 0.016F) +
         f.trunk.Place(Box({0.06F, 0.05F, 0.012F}).Paint(buckle), 0, 1.008F, 0.018F);
}

Mesh Tie(const Figure& f, Color color) {
  return f.trunk.Cover({{-9, 1.16F, 1.2F}, {0, 1.11F, 1.48F}, {5, 1.13F, 1.48F}, {12, 1.17F, 1.2F}}, color, 0.016F) +
         f.Trim(f.trunk.Cover(Band(1.44F, 1.48F, -7, 9), Shade(color, 0.8F), 0.019F));
}

Mesh Braces(const Figure& f, Color color, float front, float back, float lift) {
  const auto strap = [&](const Cut& cut) {
    return f.detail == Detail::Hero ? f.trunk.Layer(cut, color, lift) : f.trunk.Cover(cut, color, lift);
  };
  // The strap comes in three pieces that share their edges at 38 and 142 degrees: up the front,
  // over the shoulder and down the back. Moving one of those angles means changing both pieces.
  return strap({{24, front, 1.47F}, {38, front, 1.495F}}).Mirror() +
         strap({{38, 1.455F, 1.495F}, {67.5F, 1.485F, 1.503F}, {112.5F, 1.485F, 1.503F}, {142, 1.455F, 1.495F}})
             .Mirror() +
         strap({{142, back, 1.495F}, {156, back, 1.47F}}).Mirror();
}

// The band climbs across the front to the shoulder at 90 degrees and falls again behind. The first
// and last entries are the same place, a full turn apart, and need equal heights for the loop to
// close.
Mesh Sash(const Figure& f, Color color, float lift) {
  return f.trunk.Layer({{-90, 1.04F, 1.09F},
                        {-45, 1.09F, 1.16F},
                        {0, 1.26F, 1.34F},
                        {45, 1.44F, 1.49F},
                        {90, 1.482F, 1.502F},
                        {135, 1.44F, 1.49F},
                        {180, 1.26F, 1.34F},
                        {225, 1.09F, 1.16F},
                        {270, 1.04F, 1.09F}},
                       color, lift);
}

// Each crease is (degrees, height, half width, slant). It is 0.014 thick in the middle and pinched
// to nothing at the ends: {144, 0.1, 45, -0.015} runs from 0.115 at 99 degrees down to 0.085 at
// 189.
Mesh Creases(const Form& form, Color cloth, float lift, const std::vector<Vec4>& creases) {
  Mesh folds;
  for (const Vec4& crease : creases) {
    const float before = crease.y - crease.w, after = crease.y + crease.w;
    folds += form.Cover({{crease.x - crease.z, before, before},
                         {crease.x, crease.y - 0.012F, crease.y + 0.002F},
                         {crease.x + crease.z, after, after}},
                        Shade(cloth, 0.74F), lift + 0.002F);
  }
  return folds;
}

Mesh SleeveCreases(const Figure& f, Color cloth) {
  return Creases(f.arm, cloth, 0.008F, {{144, 0.1F, 45, -0.015F}, {108, 0.215F, 55, 0.015F}, {72, 0.265F, 50, 0.012F}})
      .Mirror();
}

Mesh TrouserCreases(const Figure& f, Color cloth, float lift) {
  return Creases(f.leg, cloth, lift,
                 {{0, 0.82F, 50, 0.03F}, {0, 0.76F, 36, 0.025F}, {0, 0.425F, 50, -0.012F}, {36, 0.34F, 50, 0.02F}})
      .Mirror();
}

Mesh FlankCreases(const Figure& f, Color cloth, float lift) {
  return Creases(f.trunk, cloth, lift,
                 {{112.5F, 1.285F, 30, -0.03F}, {112.5F, 1.2F, 36, -0.022F}, {135, 1.125F, 28, -0.012F}})
      .Mirror();
}

Mesh Shoes(const Figure& f, Color upper, Color sole) {
  // Shoes scale with the legs but not below 0.9, so legs of 0.84 still get shoes at 0.9.
  return Shoe(upper, sole, std::max(0.9F, f.physique.legs), f.detail).Mirror();
}

Mesh Boots(const Figure& f, Color leather, float height) {
  Mesh shaft = f.leg.Layer(Band(kStart, height), leather, f.detail == Detail::Hero ? 0.013F : 0.022F);
  if (f.detail == Detail::Hero) {
    // Straps start at 0.13 and repeat every 0.035 while they fit under the top. A boot of 0.34
    // gets six, the last at 0.305.
    for (float y = 0.13F; y < height - 0.01F; y += 0.035F)
      shaft += f.leg.Cover(Band(y, y + 0.012F, -30, 30), Shade(leather, 1.7F), 0.016F);
  }
  return shaft.Mirror() + Shoes(f, leather, Hex(0x1e1c1e));
}

Mesh BareHands(const Figure& f) { return HandMesh({f.skin, f.skin}, f.physique.hands, f.detail).Mirror(); }

Mesh Gloves(const Figure& f, Color color, Color fingers) {
  return (HandMesh({color, fingers}, f.physique.hands, f.detail) +
          f.Trim(f.arm.Layer(Band(0.535F, kEnd), color, 0.007F)))
      .Mirror();
}

Mesh Claws(const Figure& f, float length) {
  return HandMesh({Shade(f.skin, 0.92F), Lerp(Shade(f.skin, 0.8F), kBlood, 0.3F), length}, f.physique.hands, f.detail)
      .Mirror();
}

Mesh KneePads(const Figure& f, Color color) {
  return f.leg.Layer(Spot({0, kKnee}, {62, 0.06F}), color, 0.026F).Mirror();
}

// The back has no cap because it lies against the body. The flap is slightly larger than the bag,
// and the stud sits 0.002 beyond the flap so that it isn't buried.
Mesh Pouch(Vec3 size, Color color, Color stud) {
  const float w = size.x / 2, h = size.y / 2, d = size.z;
  Mesh pouch = LoftZ({{kZero, {w, h}, 6}, {kForward * d * 0.75F, {w, h}, 6}, {kForward * d, {w * 0.8F, h * 0.85F}, 6}},
                     8, {.capStart = false})
                   .Paint(color)
                   .Gradient(0.8F);
  pouch += BoxBetween({-w * 1.02F, h * 0.25F, 0}, {w * 1.02F, h * 1.04F, d + 0.004F}).Paint(Shade(color, 1.15F));
  return pouch + Quad({0.014F, 0.026F}).TurnInsideOut().Move({0, h * 0.3F, d + 0.006F}).Paint(stud);
}

// The case is moved forward by half its depth, putting its back at zero for Place. The screen
// stands 0.002 in front of it.
Mesh Radio() {
  return Box({0.045F, 0.09F, 0.03F}).Paint(kWebbing).Move({0, 0, 0.015F}) +
         Cylinder(0.005F, 0.12F, 4).Move({0.012F, 0.04F, 0.015F}).Paint(Hex(0x16161a)) +
         Quad({0.028F, 0.018F}).TurnInsideOut().Move({0, 0.022F, 0.032F}).Paint(Glowing(Hex(0x8af0a0)));
}

// The base starts at -0.01, so it sinks into the surface and leaves no gap on a curve. The turn
// points the spike forwards, as Place needs.
Mesh Spike(float radius, float length, Color color) {
  return Lathe({{radius, -0.01F}, {0, length}}, 4, 180).Paint(color).Gradient(0.6F, 1.05F).Turn({90, 0, 0});
}

Mesh Stain(const Form& form, Vec2 centre, Vec2 radii, float lift) {
  // Each is a place across the stain, how far it has run down there, and its top.
  constexpr std::array<Vec3, 8> kRuns{{{-1, -0.3F, 0.5F},
                                       {-0.7F, 0.9F, 0.9F},
                                       {-0.5F, 0.3F, 0.75F},
                                       {-0.15F, 0.5F, 1.15F},
                                       {0.05F, 2, 0.9F},
                                       {0.3F, 0.4F, 1},
                                       {0.6F, 1.2F, 0.6F},
                                       {1, -0.1F, 0.3F}}};
  // The runs are mirrored for stains on the negative side, so that the two sides match.
  const float side = centre.x < 0 ? -1 : 1;
  Cut stain;
  for (const Vec3& run : kRuns)
    stain.push_back({centre.x + run.x * radii.x * side, centre.y - run.y * radii.y, centre.y + run.z * radii.y});
  // Mirroring reverses the order of the angles: a stain at -30 with radius 16 starts at -14 and
  // ends at -46. Sorting puts them back in ascending order.
  std::ranges::sort(stain, {}, &Span::degrees);
  return form.Cover(stain, kBlood, lift).Gradient(1.15F, 0.65F);
}

Mesh BareRibs(const Figure& f, Vec2 centre, float lift) {
  Mesh wound = f.trunk.Cover(Ragged(Spot(centre, {26, 0.07F}), 0.04F, 0.025F, 13), Shade(kBlood, 0.7F), lift);
  // Three ribs cross the wound 0.042 apart, each 34 degrees wide and sloping down by 0.014. Their
  // extra lift of 0.004 keeps them above the flesh.
  for (const float rise : {-0.042F, 0.0F, 0.042F}) {
    const float y = centre.y + rise;
    wound += f.Trim(
        f.trunk.Cover({{centre.x - 17, y, y + 0.016F}, {centre.x + 17, y - 0.014F, y + 0.002F}}, kBone, lift + 0.004F));
  }
  return wound;
}

}  // namespace forge
