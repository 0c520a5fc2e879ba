/*
 * Puts a face on a Figure whose skull, trunk, skin and detail are already set. Both entry points
 * first cover the skull in skin, then add features as patches laid over it, placed by degrees from
 * the front and by height. Each patch has a lift, and a higher one covers a lower one, so the
 * lifts decide what is seen. AddFace makes a calm face, and AddSnarl one with a torn mouth,
 * glowing eyes and a neck stump.
 */
#include "figures/Faces.h"

#include "figures/Wardrobe.h"

namespace forge {
namespace {

constexpr float kEyeDegrees = 24;
constexpr float kPaint = 0.0012F;  // from one coat to the next

// Multiplies the skin by a red tint, so dark skin flushes in proportion; 0 leaves it alone.
Color Flushed(Color skin, float amount) { return Lerp(skin, skin * Hex(0xf0a090), amount); }

Mesh Ears(const Figure& f) {
  const Mesh ear =
      f.detail == Detail::Hero ? Ellipsoid({0.009F, 0.026F, 0.016F}, 6, 4) : Ellipsoid({0.01F, 0.028F, 0.018F}, 4, 2);
  return Mesh(ear)
      .Turn({-12, -28, -8})
      .Move(f.skull.At(94, 1.664F, 0.006F).position)
      .Paint(Flushed(f.skin, 0.4F))
      .Mirror();
}

Mesh Nose(const Figure& f, float size) {
  // Four points across the nose at one height. The outer two lie 5 mm under the skin, so the nose
  // joins the face without a gap.
  const auto ring = [&](float y, float width, float out) {
    const float z = f.skull.At(0, y).position.z;
    return std::vector<Vec3>{
        {-width, y, z - 0.005F}, {-width * 0.45F, y, z + out}, {width * 0.45F, y, z + out}, {width, y, z - 0.005F}};
  };
  // From the underside up to the bridge. The top ring ignores the size, so a large nose still runs
  // out flat between the eyes.
  return Skin({ring(1.624F, 0.012F * size, 0.002F), ring(1.634F, 0.02F * size, 0.021F * size),
               ring(1.66F, 0.013F * size, 0.013F * size), ring(1.695F, 0.01F, 0)},
              {.closed = false, .creaseDegrees = 65})
      .Paint([&](const Vertex& vertex) { return Flushed(f.skin, 0.45F * Ramp(1.67F, 1.63F, vertex.position.y)); });
}

Mesh Eye(const Figure& f, const FaceLook& look) {
  // A lip colour also brings longer lashes and wider eyes.
  const float lashes = look.lips ? 0.0035F : 0.002F;
  const float open = look.lips ? 0.0088F : 0.0062F;
  // The coats go on from the back: lashes, white, iris, pupil and glint, lifted from 1 to 3.5
  // times kPaint. Keep them apart and in this order, or one hides another.
  Mesh eye = f.skull.Cover(Spot({kEyeDegrees + 0.5F, kEyes + lashes}, {13, open + 0.001F}, lashes * 0.6F),
                           Hex(0x2a1c1c), kPaint);
  eye += f.skull.Cover(Spot({kEyeDegrees, kEyes}, {11, open}, 0.001F), Glowing(Hex(0xeee8e0), 0.2F), 2 * kPaint);
  eye +=
      f.skull.Cover(Spot({kEyeDegrees - 1, kEyes + 0.0005F}, {look.lips ? 6 : 5.2F, open}), look.iris, 2.5F * kPaint);
  // Pupil and glint are for Hero only.
  if (f.detail != Detail::Hero) return eye;
  eye += f.skull.Cover(Spot({kEyeDegrees - 1, kEyes + 0.001F}, {2.4F, 0.0036F}), Hex(0x100c10), 3 * kPaint);
  return eye + f.skull.Cover(Band(kEyes + 0.002F, kEyes + 0.0045F, 24, 25.6F), Glowing(kWhite), 3.5F * kPaint);
}

Mesh Brow(const Figure& f, const FaceLook& look) {
  const float y = kEyes + 0.018F, thick = look.browWeight;
  // A frown lowers the inner end and raises the outer part: 0.004 moves them 4 mm down and 4 mm
  // up. The brow then thins to 3 mm at 42 degrees.
  const Cut brow{{9, y - look.frown - thick * 0.6F, y - look.frown + thick},
                 {30, y + look.frown - thick * 0.4F, y + look.frown + thick * 1.3F},
                 {42, y - 0.001F, y + 0.002F}};
  return f.skull.Cover(brow, look.brows, 3 * kPaint);
}

Mesh Lips(const Figure& f, const FaceLook& look) {
  // Without a lip colour, the lips are the skin itself, flushed and a little darker.
  const Color lips = look.lips.value_or(Shade(Flushed(f.skin, 0.6F), 0.9F));
  const float upper = look.lips ? 0.0065F : 0.002F, corner = kMouth + 0.002F;
  return f.skull.Cover(BothSides({{0, kMouth - 0.009F, kMouth + upper * 0.7F},
                                  {7, kMouth - 0.008F, kMouth + upper},
                                  {18, corner, corner}}),
                       lips, 2.5F * kPaint) +
         f.skull.Cover(BothSides({{0, kMouth - 0.0016F, kMouth + 0.001F},
                                  {12, kMouth - 0.0012F, kMouth + 0.001F},
                                  {21, corner, corner + 0.001F}}),
                       Hex(0x4a2020), 3.5F * kPaint);
}

Mesh Maw(const Figure& f, const SnarlLook& look) {
  // The upper edge is fixed and the gape lowers the jaw side: 1 puts the bottom at 1.575.
  const float top = 1.62F, bottom = top - 0.045F * look.gape;
  const auto paint = [&](Cut cut, Color color, float lift) {
    for (Span& span : cut) {
      // The rise follows the sign of the angle, so a sneer lifts one corner and lowers the other.
      // Going through paint keeps teeth and blood in line with the tilted mouth.
      const float rise = look.sneer * span.degrees / 30;
      span = {span.degrees * look.mouthWidth, span.from + rise, span.to + rise};
    }
    return f.skull.Cover(cut, color, lift);
  };
  Mesh maw =
      paint(BothSides({{0, bottom, top + 0.002F}, {20, bottom + 0.003F, top}, {36, bottom + 0.012F, top - 0.016F}}),
            Hex(0x2a0a10), 0.003F);
  if (f.detail == Detail::Far) return maw;
  for (const float degrees : {-17.0F, -6.0F, 5.0F, 16.0F}) {
    // Teeth are 8 to 19 mm long. The noise depends only on the place and the gape, so the same
    // look gives the same teeth.
    const float length = 0.008F + 0.011F * Noise(Vec3(degrees * look.gape));
    maw += paint({{degrees - 4.5F, top - length * 0.6F, top}, {degrees + 4, top - length, top}}, kBone, 0.005F);
  }
  for (const float degrees : {-13.0F, 10.0F}) {
    maw += paint({{degrees - 4, bottom + 0.002F, bottom + 0.014F}, {degrees + 5, bottom + 0.002F, bottom + 0.008F}},
                 kBone, 0.005F);
  }
  // Lifted less than the mouth, so the blood shows only where it runs out past the mouth's edge.
  // The drip ends at a fixed height, whatever the gape.
  return maw + paint({{-24, bottom, bottom + 0.01F},
                      {-17, 1.556F, bottom + 0.01F},
                      {-8, bottom - 0.003F, bottom + 0.01F},
                      {26, bottom - 0.002F, bottom + 0.01F}},
                     kBlood, 0.0018F);
}

Mesh Stump(const Figure& f) {
  // kEnd lies past the form, so this is the side of its top end. The stump's radii come from it
  // and fit a thick or thin neck.
  const Vec3 top = f.trunk.At(90, kEnd).position;
  const Mesh flesh = Lathe({{top.x * 1.35F, -0.022F}, {top.x * 1.2F, 0.006F}, {0, 0.012F}}, 6).Paint(kBlood) +
                     Cone(0.016F, 0.01F, 0.04F, 3).Paint(kBone);
  // Takes the weights of one point at the neck's centre, so the stump moves as one stiff piece.
  return Mesh(flesh).Move({0, top.y - 0.003F, 0}).Bind(TrunkWeights({0, top.y, 0}));
}

}  // namespace

void AddFace(Figure& f, const FaceLook& look) {
  f.head += f.skull.Cover(Band(kStart, kEnd), f.skin).Paint([&](const Vertex& vertex) {
    // Folding x to one side tints both cheeks and both sockets alike.
    const Vec3 point(std::abs(vertex.position.x), vertex.position.y, vertex.position.z);
    const float socket = Ramp(0.03F, 0.005F, Distance(point, {0.033F, kEyes + 0.004F, 0.093F}));
    return Shade(Flushed(f.skin, 0.35F * Ramp(0.05F, 0, Distance(point, {0.055F, 1.64F, 0.085F})) + 0.3F * socket),
                 1 - 0.1F * socket);
  });
  // Eye and brow are made for one side and mirrored together, while nose and lips already span the
  // middle.
  f.head += f.Trim(Ears(f) + Nose(f, look.nose) + Lips(f, look) + (Eye(f, look) + Brow(f, look)).Mirror());
  if (f.detail == Detail::Far)
    f.head += f.skull.Cover(Band(kEyes - 0.006F, kEyes + 0.012F, 14, 36), look.brows, 0.003F).Mirror();
}

void AddSnarl(Figure& f, const SnarlLook& look) {
  const Color hollow = Shade(f.skin * Hex(0x9a7090), 0.5F);
  f.head += f.skull.Cover(Band(kStart, kEnd), f.skin).Paint([&](const Vertex& vertex) {
    return Lerp(f.skin, f.skin * Hex(0xb08890), Ramp(1.68F, 1.56F, vertex.position.y));
  });
  const Mesh socket = f.skull.Cover(Spot({26, kEyes}, {21, 0.021F}, 0.005F * look.glare), hollow, 0.002F);
  const auto eye = [&](float size) {
    return f.skull.Cover(Spot({25, kEyes - 0.002F}, Vec2(11, 0.01F) * size, 0.003F * look.glare), Glowing(look.eyes),
                         0.005F);
  };
  // Both sockets are drawn, but the eyes differ in size, 1.1 and 0.85. With oneEyed the smaller
  // one is left out and its socket stays hollow.
  f.head += f.Trim(Mesh(socket).Mirror()) + eye(1.1F) + (look.oneEyed ? Mesh() : eye(0.85F).FlipX());
  f.head += Maw(f, look) + f.Trim(Ears(f));
  // A dark hollow takes the place of the nose.
  f.head += f.Trim(f.skull.Cover(BothSides({{0, 1.638F, 1.664F}, {8, 1.633F, 1.638F}}), hollow, 0.003F));
  // Glare pulls the inner end of the brow down and thickens it, from 14 mm at 0 to 18 mm at 1; the
  // outer end stays put.
  const Span inner{4, 1.694F - 0.009F * look.glare, 1.708F - 0.005F * look.glare};
  f.head += f.Trim(f.skull.Layer({inner, {46, 1.704F, 1.714F}}, Shade(f.skin, 0.8F), 0.009F).Mirror());
  // The stump goes into the body's mesh, unlike the rest of the face.
  f.body += f.Trim(Stump(f));
}

}  // namespace forge
