#include "figures/Portraits.h"

namespace forge {
namespace {

using enum Bone;

constexpr Size kBustSize{256, 256}, kFullSize{400, 600};
constexpr float kPortraitYaw = 200;
constexpr Lighting kPortraitLight{
    .sunDirection = {0.25F, -0.45F, -0.85F}, .shadowStrength = 0.6F, .rim = Hex(0xa8c4e8)};

// Sets a bone of the right side, or its reflection on the left.
void Turn(Node& figure, Bone bone, bool left, Quat turn) {
  figure.Find(NameOf(left ? Opposite(bone) : bone)).rotation = left ? Quat(turn.w, turn.x, -turn.y, -turn.z) : turn;
}

void PoseArm(Node& figure, bool left, const ArmPose& arm) {
  const Quat upper = FromToRotation(kRightArmDirection, Normalized(arm.upper));
  Turn(figure, RightArm, left, upper);
  Turn(figure, RightForearm, left, FromToRotation(kRightArmDirection, glm::inverse(upper) * Normalized(arm.lower)));
  Turn(figure, RightHand, left, AngleAxis(-arm.twist, kRightArmDirection));
  for (const Bone digit : {RightFingers, RightThumb}) Turn(figure, digit, left, CurlRotation(digit, arm.curl));
}

void PoseLeg(Node& figure, bool left, const Stance& stance) {
  const float swing = left ? -stance.stride * 1.5F : stance.stride * 0.3F;
  Turn(figure, RightThigh, left, Euler(swing, 10, stance.spread));
  Turn(figure, RightShin, left, Euler(stance.stride, 0, 0));
  Turn(figure, RightFoot, left, Euler(-swing - stance.stride, 0, -stance.spread));
}

}  // namespace

const Stance kHandsOnHips{{{0.7F, -0.75F, -0.2F}, {-0.55F, -0.7F, 0.3F}, 1},
                          {{0.25F, -1, -0.05F}, {0.1F, -1, 0.3F}, 0.8F},
                          {-2, -6, 0},
                          {2, 14, 0}};
const Stance kAtEase{
    {{0.33F, -1, -0.1F}, {0.12F, -1, 0.3F}, 1}, {{0.33F, -1, -0.1F}, {0.12F, -1, 0.3F}, 1}, {-2, -4, 0}, {3, 12, 0}, 7};
const Stance kFistRaised{{{0.4F, -1, 0.15F}, {-0.25F, 0.75F, 0.7F}, 1.1F, 40},
                         {{0.4F, -1, -0.1F}, {0.15F, -1, 0.3F}, 1},
                         {-2, -6, 0},
                         {3, 14, 0},
                         8};
const Stance kLurch{{{0.45F, -0.3F, 1}, {0.1F, 0.15F, 1}, 0.3F, -70},
                    {{0.6F, -0.8F, 0.5F}, {0.2F, -0.1F, 1}, 0.4F, -60},
                    {20, 6, 5},
                    {-22, 8, -12},
                    5,
                    18};
const Stance kRoar{{{0.9F, -0.7F, 0}, {0.35F, -0.45F, 0.8F}, 0.7F},
                   {{0.9F, -0.7F, 0}, {0.35F, -0.45F, 0.8F}, 0.4F},
                   {12, 0, 0},
                   {-14, 10, 0},
                   11,
                   12};

Node Posed(Node figure, const Stance& stance) {
  for (const Bone bone : {Spine, Chest}) Turn(figure, bone, false, Euler(stance.chest / 2.0F));
  for (const Bone bone : {Neck, Head}) Turn(figure, bone, false, Euler(stance.head / 2.0F));
  for (const bool left : {false, true}) {
    PoseArm(figure, left, left ? stance.left : stance.right);
    PoseLeg(figure, left, stance);
  }
  return figure;
}

Image BustPortrait(const Node& figure) {
  const Vec3 face = Vec3(WorldMatrix(figure, "Head")[3]) + kUp * 0.065F;
  const View view{face - Euler(3, kPortraitYaw + 8, 0) * kForward * 1.5F, face, 19};
  return Photograph(figure, {.size = kBustSize, .view = view, .lighting = kPortraitLight, .samples = 3});
}

Image FullPortrait(const Node& figure) {
  return Photograph(
      figure,
      {.size = kFullSize, .view = Framing(figure, kFullSize, kPortraitYaw, 4, 22, 0.02F), .lighting = kPortraitLight});
}

}  // namespace forge
