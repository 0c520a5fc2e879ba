/*
 * Cuts hair, beards, glasses and headgear to fit one figure. Most pieces are sampled straight from
 * the skull form, so they follow its shape and level of detail, and their lift decides which lies
 * on top. The lathed hats and the peak of the cap are shaped about the origin instead and then
 * raised to the height of the head. The figure is only read; the caller adds the returned mesh to
 * it.
 */
#include "figures/Faces.h"

namespace forge {
namespace {

// Indexed by the value of Detail, so the three counts must stay in the order Far, Crowd, Hero.
int RoundSides(const Figure& f) { return std::array{6, 10, 14}[int(f.detail)]; }

// Streaks that run from the crown down, and a sheen on top.
Mesh Combed(Mesh hair) {
  // The angle is scaled to -8..8 and floored, which makes 16 sectors of 22.5 degrees. Faces at 50
  // and 60 degrees both give 2 and so share one shade.
  hair.PaintFaces([](const Vertex& middle) {
    const float strand = std::floor(std::atan2(middle.position.x, middle.position.z) / kPi * 8);
    return Shade(middle.color, 0.84F + 0.2F * Noise(Vec3(strand * 7)));
  });
  return hair.Gradient(0.78F, 1.12F);
}

Mesh Peak(Color color, float reach) {
  const Outline plan{{-0.085F, 0.04F}, {0.085F, 0.04F}, {0.08F, reach - 0.035F},
                     {0.04F, reach},   {-0.04F, reach}, {-0.08F, reach - 0.035F}};
  // Lifts the peak to the forehead and bends its sides down: at x = 0.08 it hangs 0.014 lower than
  // in the middle.
  return ExtrudeUp(plan, 0.008F)
      .Warp([](Vec3 p) { return p + kUp * (1.732F - 2.2F * p.x * p.x + 0.04F * p.z); })
      .Paint(color);
}

}  // namespace

Mesh Hair(const Figure& f, Color color, float lift, float fringe, float nape) {
  if (f.detail != Detail::Hero) {
    // Cover has no rim, so this coarser hair lies closer to the skull, at 0.7 of the lift.
    return Combed(f.skull.Cover(
        BothSides({{0, fringe, kEnd}, {60, fringe - 0.015F, kEnd}, {108, 1.66F, kEnd}, {180, nape, kEnd}}), color,
        lift * 0.7F));
  }
  // The dip to 1.655 at 78 degrees is a sideburn; the edge rises again at 90 to clear the ear.
  const Cut hairline{
      {0, fringe - 0.004F, kEnd}, {45, fringe, kEnd},    {67.5F, 1.7F, kEnd},        {78, 1.655F, kEnd},
      {90, 1.694F, kEnd},         {112.5F, 1.66F, kEnd}, {135, nape + 0.012F, kEnd}, {157.5F, nape + 0.008F, kEnd},
      {180, nape - 0.006F, kEnd}};
  return Combed(f.skull.Layer(BothSides(hairline), color, lift));
}

Mesh LongHair(const Figure& f, Color color) {
  const Form fall(
      {{{1.47F, 0.105F, 0.06F, 0.13F}, {1.6F, 0.102F, 0.1F, 0.118F, Detail::Crowd}, {1.75F, 0.09F, 0.104F, 0.108F}},
       RoundSides(f),
       f.detail,
       [](Vec3) { return Bone::Head; },
       2.35F});
  // The 252 degrees leave the face open. Steps of 18 give 14 points to tear between, steps of 63
  // only 4.
  const Cut strands = Ragged(Band(1.54F, kEnd, 54, 306), 0.055F, 0, f.detail == Detail::Far ? 63 : 18);
  // The last cover is a darker lining that faces inwards, just beneath the strands, so that the
  // hair has an inner side where it hangs free.
  return Hair(f, color, 0.014F, 1.732F, 1.72F) + Combed(fall.Cover(strands, color, 0.004F)) +
         f.Trim(fall.Cover(Band(1.54F, kEnd, 54, 306), Shade(color, 0.5F), 0.003F).TurnInsideOut());
}

Mesh Lock(const Figure& f, Color color, Vec2 root, Vec3 sweep, float thickness) {
  const Vertex start = f.skull.At(root.x, root.y);
  // The normal is tilted a little so that a strand sweeping straight out along it still gets a
  // direction for its width. The sweep itself must not be zero.
  const Vec3 way = Normalized(sweep), across = Normalized(glm::cross(start.normal + Vec3(0, 0.01F, 0.05F), way));
  const Vec3 out = glm::cross(way, across);
  std::vector<std::vector<Vec3>> rings;
  // Each is a share of the length, the width there and how far it has lifted off the scalp.
  for (const Vec3& step : {Vec3(-0.15F, 0.8F, -0.002F), Vec3(0.4F, 1, 0.012F), Vec3(1, 0, 0.012F)}) {
    // The first ring lies behind the root and slightly under the scalp, which buries the open end;
    // the last has no width and closes to a point.
    const Vec3 middle = start.position + sweep * step.x + start.normal * step.z;
    const float width = thickness * step.y;
    rings.push_back(
        {middle - across * width, middle + out * width * 0.5F, middle + across * width, middle - out * width * 0.5F});
  }
  return Skin(rings, {.creaseDegrees = 95}).Paint([&](const Vertex& v) {
    return Shade(color, 0.85F + 0.3F * Distance(v.position, start.position) / Length(sweep));
  });
}

Mesh Beard(const Figure& f, Color color, float lift) {
  const Cut jaw = BothSides({{0, kStart, 1.584F},
                             {22.5F, kStart, 1.59F},
                             {32, kStart, 1.618F},
                             {67.5F, kStart, 1.635F},
                             {78, 1.56F, 1.68F},
                             {90, 1.59F, 1.66F}});
  // Up to a lift of 0.004 it is stubble: a plain cover without a rim or streaks.
  return lift > 0.004F ? Combed(f.skull.Layer(jaw, color, lift)) : f.skull.Cover(jaw, color, lift);
}

Mesh Moustache(const Figure& f, Color color, float lift) {
  return f.skull.Layer(BothSides({{0, 1.607F, 1.623F}, {20, 1.603F, 1.621F}, {32, 1.588F, 1.612F}}), color, lift);
}

Mesh Sunglasses(const Figure& f, Color lenses) {
  const Color frame = Hex(0x15161a);
  Mesh lens = f.skull.Layer({{4, kEyes - 0.002F, kEyes + 0.013F},
                             {16, kEyes - 0.018F, kEyes + 0.013F},
                             {36, kEyes - 0.017F, kEyes + 0.013F},
                             {48, kEyes, kEyes + 0.013F}},
                            lenses, 0.009F);
  // Only one lens is cut, from 4 to 48 degrees, and mirrored. The frame lies 0.002 further out and
  // overlaps the top of both.
  return lens.Gradient(1.3F, 0.45F).Mirror() +
         f.skull.Layer(Band(kEyes + 0.009F, kEyes + 0.016F, -96, 96), frame, 0.011F);
}

Mesh Crown(const Figure& f, Color color, float lift, float front, float back) {
  return f.skull.Layer(BothSides({{0, front, kEnd}, {180, back, kEnd}}), color, lift);
}

Mesh PeakedCap(const Figure& f, Color crown, Color peak) { return Crown(f, crown, 0.016F) + f.Gear(Peak(peak, 0.19F)); }

Mesh BrimmedHat(const Figure& f, Color felt, Color band) {
  const int sides = RoundSides(f);
  Mesh hat =
      Lathe({{0.08F, -0.002F}, {0.172F, -0.004F}, {0.1F, 0.01F}, {0.086F, 0.092F}, {0.06F, 0.104F}, {0, 0.085F}}, sides)
          .Paint(felt);
  hat += f.Trim(Lathe({{0.104F, 0.008F}, {0.099F, 0.034F}}, sides).Paint(band));
  // Curls the brim up at the sides and lengthens the hat from front to back. This has to precede
  // the turn and the move, as it measures from the hat's own middle.
  return hat.Warp([](Vec3 p) { return Vec3(p.x, p.y + 0.04F * Ramp(0.09F, 0.19F, std::abs(p.x)), p.z * 1.17F); })
      .Turn({-5, 0, 0})
      .Move({0, 1.73F, 0});
}

Mesh HardHat(const Figure& f, Color color) {
  Mesh hat = Lathe({{0, 0.01F}, {0.132F, -0.004F}, {0.108F, 0.014F}, {0.098F, 0.066F}, {0.06F, 0.105F}, {0, 0.116F}},
                   RoundSides(f));
  // Only the rim lies below 0, so the larger stretch pulls just its front out into a peak.
  hat.Warp([](Vec3 p) { return Vec3(p.x, p.y, p.z * (p.z > 0.1F && p.y < 0 ? 1.36F : 1.16F)); });
  hat +=
      f.Trim(Sweep(Rectangle({0.034F, 0.016F}),
                   {{0, 0.012F, 0.13F}, {0, 0.07F, 0.116F}, {0, 0.109F, 0.07F}, {0, 0.12F, 0}, {0, 0.107F, -0.08F}}));
  return hat.Paint(color).Turn({-7, 0, 0}).Move({0, 1.722F, 0});
}

Mesh CombatHelmet(const Figure& f, Color color) {
  const Cut shell = BothSides({{0, 1.722F, kEnd}, {60, 1.716F, kEnd}, {90, 1.665F, kEnd}, {180, 1.65F, kEnd}});
  return f.skull.Layer(shell, color, 0.026F) + f.Trim(f.skull.Cover(Band(1.732F, 1.748F), Shade(color, 0.55F), 0.029F));
}

}  // namespace forge
