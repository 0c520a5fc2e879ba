/*
 * Describes the bare body as stacks of slices, each with a place along its axis, a width and a
 * depth to front and back. A form starts from an average table, is scaled by the Physique, may
 * gain bulk or surface relief, and is handed over with a function that weighs points between
 * bones. The tables, the factors and the weights share the same heights or distances, so moving a
 * joint means changing all of them.
 */
#include "figures/Anatomy.h"

namespace forge {
namespace {

using enum Bone;
using enum Detail;

// The array is indexed by the enum's value, so Detail must keep the order Far, Crowd, Hero from 0.
int Sides(Detail detail, int far, int crowd, int hero) { return std::array{far, crowd, hero}[int(detail)]; }

// 1 at the centre, falling to 0 at the radius on either side.
float Bump(float centre, float radius, float value) { return Ramp(radius, 0, std::abs(value - centre)); }

// Creases that run across a limb or the waist, strongest where it bends.
float Folds(float degrees, float at, float joint, float reach) {
  // Putting the angle on a circle makes the noise meet itself at 180 and -180 degrees without a
  // seam.
  const Vec2 round(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  // The noise changes much faster along the limb than round it, which makes the creases run
  // across. They stay within 1 cm either way.
  return (Noise(Vec3(round * 1.3F + 5.0F, at * 34)) - 0.5F) * 0.02F * Bump(joint, reach, at);
}

// Works on its own copy of the slices. The factor depends on the place, so one table can pass from
// one body part's factor to the next.
std::vector<Slice> Thickened(std::vector<Slice> slices, const std::function<float(float at)>& factor) {
  for (Slice& slice : slices) {
    for (float* radius : {&slice.width, &slice.front, &slice.back}) *radius *= factor(slice.at);
  }
  return slices;
}

// Upper and lower arm are each blended first, then joined across 5.5 cm on either side of the
// elbow, so the bend is spread over several slices.
Weights ArmWeights(Vec3 point) {
  const float along = glm::dot(point - BindPosition(RightArm), kRightArmDirection);
  const Weights upper = Blend(RightShoulder, RightArm, Ramp(-0.05F, 0.06F, along));
  const Weights lower = Blend(RightForearm, RightHand, Ramp(kWrist - 0.12F, kWrist + 0.05F, along));
  return Blend(upper, lower, Ramp(kElbow - 0.055F, kElbow + 0.055F, along));
}

// Works like the arm, but by height. The ramps run from high to low because the leg's bones follow
// one another downwards.
Weights LegWeights(Vec3 point) {
  const Weights upper = Blend(Hips, RightThigh, Ramp(1.02F, 0.82F, point.y));
  const Weights lower = Blend(RightShin, RightFoot, Ramp(0.16F, 0.06F, point.y));
  return Blend(upper, lower, Ramp(kKnee + 0.07F, kKnee - 0.07F, point.y));
}

Weights SkirtWeights(Vec3 point) {
  // The middle of the skirt follows both thighs, passing from one to the other over 12 cm, so it
  // isn't torn when the legs part.
  return Blend(Hips, Blend(LeftThigh, RightThigh, Ramp(-0.06F, 0.06F, point.x)), Ramp(1.02F, 0.84F, point.y));
}

}  // namespace

// Goes up the spine first, then blends in the limbs, each blend taking its share from what was
// there before. The thighs get at most half and the shoulders at most 0.7, so the trunk keeps a
// hold on both. The neck comes last and can take over fully.
Weights TrunkWeights(Vec3 point) {
  const float side = std::abs(point.x);
  const bool right = point.x > 0;
  Weights weights = Blend(Blend(Hips, Spine, Ramp(0.99F, 1.15F, point.y)), Chest, Ramp(1.14F, 1.33F, point.y));
  weights = Blend(weights, right ? RightThigh : LeftThigh, 0.5F * Ramp(1, 0.86F, point.y) * Ramp(0, 0.1F, side));
  weights =
      Blend(weights, right ? RightShoulder : LeftShoulder, 0.7F * Ramp(1.3F, 1.44F, point.y) * Ramp(0.07F, 0.2F, side));
  // Being near the axis counts as well as height, so the tops of the shoulders don't turn with the
  // neck.
  const float onNeck = Ramp(1.48F, 1.54F, point.y) * Ramp(0.16F, 0.09F, Length(Flat(point)));
  return Blend(weights, Blend(Neck, Head, Ramp(1.54F, 1.63F, point.y)), onNeck);
}

Form TrunkForm(const Physique& physique, Detail detail) {
  const std::vector<Slice> average{
      {0.84F, 0, 0, 0},
      {0.89F, 0.16F, 0.08F, 0.108F},
      {0.96F, 0.172F, 0.1F, 0.118F, Hero},
      {1.03F, 0.16F, 0.104F, 0.102F},
      {1.09F, 0.153F, 0.105F, 0.094F, Hero},
      {1.15F, 0.156F, 0.108F, 0.096F, Crowd},
      {1.24F, 0.174F, 0.118F, 0.11F, Hero},
      {1.32F, 0.19F, 0.13F, 0.122F},
      {1.41F, 0.2F, 0.112F, 0.122F, Crowd},
      {1.47F, 0.175F, 0.072F, 0.098F},
      {1.515F, 0.072F, 0.052F, 0.074F},
      {1.55F, 0.056F, 0.048F, 0.062F, Hero},
      {1.61F, 0.052F, 0.052F, 0.052F},
  };
  std::vector<Slice> slices = Thickened(average, [&](float y) {
    // The hips' factor gives way to the waist's by 1.12, just where the chest's begins, so the
    // waist counts in full there.
    const float lower = Lerp(physique.hips, physique.waist, Ramp(0.94F, 1.12F, y));
    return Lerp(Lerp(lower, physique.chest, Ramp(1.12F, 1.36F, y)), physique.neck, Ramp(1.47F, 1.53F, y));
  });
  // These are metres, so they are added after the scaling; done before, they would grow with the
  // factors as well.
  for (Slice& slice : slices) {
    // The belly reaches from 0.76 to 1.48, which takes in the lowest slice at 0.84. The test on
    // the width keeps that slice a point, so the form stays closed.
    const float belly = physique.belly * Bump(1.12F, 0.36F, slice.at) * (slice.width > 0 ? 1.0F : 0.0F);
    slice.front += belly + physique.bust * Bump(1.31F, 0.15F, slice.at);
    slice.width += belly * 0.45F;
    slice.back += physique.hump * Bump(1.44F, 0.22F, slice.at);
    // The hump also thickens the base of the neck, from 1.465 to 1.585.
    slice.width += physique.hump * 1.1F * Bump(1.525F, 0.06F, slice.at);
  }
  const auto relief = [](float degrees, float y) {
    // A groove up to 8 mm deep down the middle of the back; 0 degrees is the front.
    const float spine = Bump(180, 25, std::abs(degrees)) * Bump(1.28F, 0.24F, y);
    return Folds(degrees, y, 1.12F, 0.25F) - 0.008F * spine;
  };
  return Form({slices, Sides(detail, 6, 10, 16), detail, TrunkWeights, 2.5F, relief});
}

Form ArmForm(const Physique& physique, Detail detail) {
  const std::vector<Slice> average{
      {-0.065F, 0, 0, 0, Far, -0.035F},
      {-0.042F, 0.05F, 0.054F, 0.058F, Crowd, -0.022F},
      {0.015F, 0.067F, 0.069F, 0.073F, Far, -0.01F},
      {0.08F, 0.063F, 0.065F, 0.068F, Hero},
      {0.125F, 0.055F, 0.061F, 0.062F, Hero},
      {0.18F, 0.054F, 0.063F, 0.059F, Crowd},
      {0.245F, 0.047F, 0.05F, 0.051F, Hero},
      {kElbow, 0.046F, 0.044F, 0.052F},
      {0.355F, 0.049F, 0.053F, 0.052F, Crowd},
      {0.44F, 0.04F, 0.044F, 0.043F, Hero},
      {0.52F, 0.028F, 0.034F, 0.034F, Hero},
      {kWrist + 0.01F, 0.025F, 0.032F, 0.032F},
  };
  // Passes from upper arm to forearm around the elbow, and ends on the hand's factor at the wrist
  // so that the two fit.
  const auto thickness = [&](float along) {
    const float limb = Lerp(physique.arms, physique.forearms, Ramp(0.2F, 0.36F, along));
    return Lerp(limb, physique.hands, Ramp(0.46F, kWrist, along));
  };
  // ArmWeights measures from the same joint in the same direction, so both must change together.
  return Form({Thickened(average, thickness),
               Sides(detail, 5, 6, 10),
               detail,
               ArmWeights,
               2.1F,
               {},
               BindPosition(RightArm),
               kRightArmDirection,
               -kRightPalmNormal});
}

Form LegForm(const Physique& physique, Detail detail) {
  const std::vector<Slice> average{
      {0.07F, 0.044F, 0.05F, 0.05F},
      {0.2F, 0.053F, 0.056F, 0.06F, Hero},
      {0.28F, 0.063F, 0.062F, 0.074F, Hero},
      {0.38F, 0.068F, 0.062F, 0.082F, Crowd},
      {0.455F, 0.066F, 0.067F, 0.07F, Hero},
      {kKnee, 0.069F, 0.078F, 0.067F},
      {0.58F, 0.077F, 0.082F, 0.077F, Crowd},
      {0.72F, 0.084F, 0.092F, 0.088F, Hero},
      {0.85F, 0.09F, 0.096F, 0.102F, Far, -0.008F},
      {0.99F, 0.066F, 0.066F, 0.08F, Far, -0.022F},
  };
  // The top of the leg takes the hips' factor, as the trunk does there, so that leg and trunk
  // widen together.
  const auto thickness = [&](float y) { return Lerp(physique.legs, physique.hips, Ramp(0.7F, 1, y)); };
  return Form({Thickened(average, thickness), Sides(detail, 5, 6, 10), detail, LegWeights, 2.2F,
               [](float degrees, float y) { return Folds(degrees, y, 0.42F, 0.4F); }, Flat(BindPosition(RightThigh))});
}

Form SkirtForm(const Physique& physique, Detail detail) {
  const std::vector<Slice> average{{0.5F, 0.235F, 0.16F, 0.16F},
                                   {0.72F, 0.222F, 0.14F, 0.155F, Crowd},
                                   {0.9F, 0.198F, 0.118F, 0.135F},
                                   {1.05F, 0.156F, 0.104F, 0.1F}};
  std::vector<Slice> slices = Thickened(average, [&](float) { return physique.hips; });
  // The belly pushes the front out by 0.2 of its size at the hem and 0.9 from 1 m up, so the cloth
  // hangs sloping.
  for (Slice& slice : slices) slice.front += physique.belly * Lerp(0.2F, 0.9F, Ramp(0.5F, 1, slice.at));
  return Form({slices, Sides(detail, 10, 10, 16), detail, SkirtWeights, 2.5F});
}

Form HeadForm(const Physique& physique, Detail detail) {
  // A negative back lies in front of the axis. The first slice has front 0.05 and back -0.05, so
  // it closes to a point 5 cm ahead, at the chin.
  std::vector<Slice> slices{
      {1.546F, 0, 0.05F, -0.05F},
      {1.552F, 0.04F, 0.097F, -0.01F},
      {1.574F, 0.066F, 0.103F, 0.036F, Hero},
      {1.602F, 0.078F, 0.106F, 0.064F, Crowd},
      {1.63F, 0.083F, 0.105F, 0.084F, Hero},
      {1.654F, 0.088F, 0.103F, 0.096F},
      {kEyes + 0.002F, 0.087F, 0.099F, 0.103F, Hero},
      {1.706F, 0.088F, 0.106F, 0.106F, Crowd},
      {1.748F, 0.085F, 0.1F, 0.103F},
      {1.779F, 0.066F, 0.078F, 0.084F, Crowd},
      {1.796F, 0.036F, 0.042F, 0.05F, Hero},
      {1.802F, 0, 0, 0},
  };
  // The jaw's factor sets in below 1.67, so the skull above the eyes keeps its width.
  for (Slice& slice : slices) slice.width *= Lerp(1.0F, physique.jaw, Ramp(1.67F, 1.55F, slice.at));
  const auto relief = [](float degrees, float y) {
    const float side = std::abs(degrees);
    // Raises the cheekbones and hollows the cheeks below them by up to 4 mm, then sinks the eye
    // sockets by as much.
    return 0.004F * Bump(45, 30, side) * (Bump(1.654F, 0.02F, y) - Bump(1.605F, 0.03F, y)) -
           0.004F * Bump(22, 22, side) * Bump(kEyes, 0.02F, y);
  };
  // The whole head follows one bone and never bends.
  return Form({slices, Sides(detail, 6, 10, 16), detail, [](Vec3) { return Head; }, 2.35F, relief});
}

}  // namespace forge
