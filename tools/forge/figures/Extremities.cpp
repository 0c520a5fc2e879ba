/*
 * Models the right hand and shoe at an easy origin, then scales them and moves them to their
 * bones. A hand is a palm plus digits, and a shoe is a row of cross-sections from heel to toe.
 * Colours and bone weights are given before scaling, since their limits are in unscaled metres.
 * Lower detail drops sections, sides and whole parts.
 */
#include "figures/Anatomy.h"

namespace forge {
namespace {

using enum Bone;

// A hand is modelled with its wrist on the origin, its fingers along +Y, its palm towards +X and its thumb towards +Z.
constexpr float kKnuckles = 0.088F;

Mesh Palm(Detail detail) {
  std::vector<Section> sections{{{0, -0.012F, 0}, {0.026F, 0.034F}}, {{0, kKnuckles + 0.004F, 0}, {0.016F, 0.043F}, 4}};
  // Goes between wrist and knuckles, as the loft joins the sections in order.
  if (detail != Detail::Far) sections.insert(sections.begin() + 1, {{0.003F, 0.04F, 0.002F}, {0.023F, 0.045F}, 3});
  return LoftY(sections, std::array{4, 6, 10}[int(detail)], {.capStart = false}).Bind(RightHand);
}

// Already a little bent, so that one joint can close it round a grip.
Mesh Finger(float across, float length, const HandLook& look, Detail detail) {
  // The root starts 1 cm below the knuckles, inside the palm, so no gap opens there. The share of
  // across spreads the fingers apart.
  const Vec3 root(0, kKnuckles - 0.01F, across), middle = root + Vec3(0.004F, 0.052F, across * 0.12F) * length;
  const Vec3 last = middle + Vec3(0.017F, 0.021F, 0) * length, tip = last + Vec3(0.019F, 0.005F, 0) * length;
  Mesh finger;
  if (look.claws > 0) {
    // A claw skips the last joint and runs straight to a thin tip, which the claw's length pushes
    // out and slightly sideways.
    finger = Tube({root, middle, tip + Vec3(0.3F, 1, across * 8) * look.claws}, {0.017F, 0.016F, 0.003F}, 3);
  } else if (detail == Detail::Hero) {
    finger = Tube({root, middle, last, tip}, {0.0125F, 0.012F, 0.011F, 0.0085F}, 5);
  } else {
    finger = Tube({root, middle, tip}, {0.013F, 0.013F, 0.009F}, 4);
  }
  return finger.Smooth()
      .Paint([&](const Vertex& v) { return v.position.y < kKnuckles ? look.palm : look.fingers; })
      .Bind([](Vec3 point) { return Blend(RightHand, RightFingers, point.y < kKnuckles ? 0.5F : 1); });
}

Mesh Digits(const HandLook& look, Detail detail) {
  // From afar one flat wedge stands for all four fingers, and the thumb is left out.
  if (detail == Detail::Far) {
    const Vec3 tip(0.035F, kKnuckles + 0.075F + look.claws, 0);
    return LoftY({{kUp * (kKnuckles - 0.01F), {0.02F, 0.045F}}, {tip, {0.004F, 0.035F}}}, 4, {false, false})
        .Paint([&](const Vertex& v) { return v.position.y < kKnuckles ? look.palm : look.fingers; })
        .Bind(RightFingers);
  }
  const std::vector<Vec3> thumb{{0.006F, 0.018F, 0.022F}, {0.02F, 0.052F, 0.056F}, {0.03F, 0.098F, 0.066F}};
  // With claws the thumb's last radius is 0, which gives it a point.
  Mesh digits = Tube(thumb, {0.021F, 0.0145F, look.claws > 0 ? 0 : 0.0105F}, detail == Detail::Hero ? 6 : 3)
                    .Smooth()
                    .Paint([&](const Vertex& v) { return v.position.y < 0.04F ? look.palm : look.fingers; })
                    .Bind([](Vec3 point) { return Blend(RightHand, RightThumb, Ramp(0.015F, 0.05F, point.y)); });
  // Place across the palm and length, starting next to the thumb.
  for (const Vec2& finger : {Vec2(0.032F, 0.98F), Vec2(0.011F, 1.05F), Vec2(-0.011F, 0.98F), Vec2(-0.031F, 0.84F)}) {
    digits += Finger(finger.x, finger.y, look, detail);
  }
  return digits;
}

}  // namespace

Mesh HandMesh(const HandLook& look, float size, Detail detail) {
  Mesh hand = Palm(detail).Paint(look.palm) + Digits(look, detail);
  // The wrist is on the origin, so scaling leaves it in place. The matrix then turns X to the
  // palm's normal, Y along the arm and Z forward. Moving must come last.
  return hand.Scale(size)
      .Transform(glm::mat3(kRightPalmNormal, kRightArmDirection, kForward))
      .Move(BindPosition(RightHand));
}

Mesh Shoe(Color upper, Color sole, float size, Detail detail) {
  struct Step {
    float z, width, height;
    Detail needs;
  };
  using enum Detail;
  std::vector<Section> sections, soles;
  for (const Step& step :
       {Step{-0.072F, 0.036F, 0.1F, Far}, Step{-0.045F, 0.05F, 0.135F, Hero}, Step{0.045F, 0.054F, 0.13F, Crowd},
        Step{0.1F, 0.058F, 0.085F, Hero}, Step{0.165F, 0.055F, 0.075F, Far}, Step{0.205F, 0.034F, 0.05F, Crowd}}) {
    // Far keeps two sections, Crowd four and Hero all six.
    if (step.needs > detail) continue;
    // Centred at half its height, so the section stands on the ground.
    sections.push_back({{0, step.height / 2, step.z}, {step.width, step.height / 2}, 3.5F});
    soles.push_back({{0, 0.013F, step.z * 1.03F}, {step.width + 0.004F, 0.013F}, 8});
  }
  Mesh shoe = LoftZ(sections, detail == Hero ? 8 : 6, {.creaseDegrees = 80}).Paint(upper);
  // Hero gets a sole of its own, slightly longer and wider than the shoe; the others just colour
  // the lowest vertices.
  if (detail == Hero) {
    shoe += LoftZ(soles, 6).Paint(sole);
  } else {
    shoe.Paint([&](const Vertex& vertex) { return vertex.position.y < 0.01F ? sole : upper; });
  }
  shoe.Bind([](Vec3 point) { return Blend(RightFoot, RightToe, Ramp(0.09F, 0.17F, point.z)); });
  // Length grows by the square root and height not at all: a size of 1.44 makes the shoe 1.44
  // times wider but only 1.2 times longer.
  return shoe.Scale({size, 1, std::sqrt(size)}).Move(Flat(BindPosition(RightFoot)));
}

}  // namespace forge
