#include "clips/Gait.h"

#include "clips/Rig.h"

namespace forge {
namespace {

constexpr float kHeelStrike = -14;  // degrees
constexpr float kToeOff = 38;
constexpr float kDraggedPitch = 52;
constexpr float kDraggedYaw = 32;

bool IsRun(const Gait& gait) { return gait.duty < 0.5F; }

// `drag` is 0..1; the foot comes down at phase 0.
Foot FootInStride(Foot foot, const Gait& gait, float phase, float drag, float side) {
  const float span = gait.speed * gait.seconds * gait.duty;
  const float front = span * (0.42F - 0.22F * drag) - 0.1F * drag;
  const float vigour = Clamp01(span / 0.6F);
  const float strike = kHeelStrike * vigour * (1 - drag);
  const float push = glm::mix(kToeOff * vigour, kDraggedPitch, drag);
  phase = glm::fract(phase);
  foot.yaw += side * kDraggedYaw * drag;
  if (phase < gait.duty) {
    const float t = phase / gait.duty;
    foot.at = {foot.at.x, 0, front - span * t};
    foot.pitch = strike * (1 - Ramp(0, 0.2F, t)) + push * Ramp(0.55F, 1, t);
    return foot;
  }
  const float t = (phase - gait.duty) / (1 - gait.duty);
  // Leaves and meets the ground at the ground's own speed, as far as the leg's reach allows.
  const float slope = std::min((1 - gait.duty) / gait.duty, 1.5F) * span;
  const float z = front - span * (1 - Ramp(0, 1, t)) - slope * t * (1 - t) * (1 - 2 * t);
  const float arc = std::sin(kPi * std::pow(t, IsRun(gait) ? 0.7F : 0.9F));
  foot.at = {foot.at.x + side * 0.06F * drag * arc, gait.lift * arc * (1 - 0.95F * drag), z};
  foot.pitch = glm::mix(push, strike, Ramp(0.15F + 0.5F * drag, 1, t)) + (IsRun(gait) ? 25 * arc * (1 - t) : 0);
  return foot;
}

void SwingArm(Hand& hand, float reach) {
  if (hand.IsFree()) hand.at = AngleAxis(-glm::degrees(reach / 0.45F), kRight) * hand.at;
}

// The weight of a limp: the body falls on to the bad leg, then heaves it after the good one.
Pose Limping(const Pose& pose, float limp, float phase) {
  const float amount = std::abs(limp);
  const float fall = Wave(phase + (limp > 0 ? 0.6F : 0.1F));
  return pose.Shift(Vec3(0, -0.018F * (1 + fall), 0.035F * fall) * amount).Lean(6 * amount * fall, 0, -5 * limp * fall);
}

}  // namespace

Motion Stride(const Pose& posture, const Gait& gait) {
  return Cycle(gait.seconds, [=](float phase) {
    const float leftAhead = Wave(phase + 0.25F);
    const float onLeft = Wave(phase + 0.25F - gait.duty / 2);
    // A walk vaults over the planted leg; a run sinks into it.
    const float rise = Wave(2 * phase + 0.25F - gait.duty) * (IsRun(gait) ? -1.0F : 1.0F);
    Pose pose = Limping(posture, gait.limp, phase).Shift({-gait.sway * onLeft, gait.bob * rise, 0});
    pose.pelvis += Vec3(0, gait.twist * leftAhead, -0.4F * gait.twist * onLeft);
    pose.chest += Vec3(-60 * gait.bob * rise, -gait.twist * leftAhead, gait.roll * onLeft);
    pose.head += Vec3(90 * gait.bob * Wave(2 * phase - gait.duty), 0, gait.roll * Wave(phase + 0.1F - gait.duty / 2));
    SwingArm(pose.leftHand, -gait.swing * Wave(phase + 0.2F));
    SwingArm(pose.rightHand, gait.swing * Wave(phase + 0.2F));
    pose.leftFoot = FootInStride(posture.leftFoot, gait, phase, Clamp01(-gait.limp), kLeftSide);
    pose.rightFoot = FootInStride(posture.rightFoot, gait, phase + 0.5F, Clamp01(gait.limp), kRightSide);
    return WithinReachOfFeet(pose);
  });
}

}  // namespace forge
