/*
 * Turns poses into motions, which are functions from time to pose. Keys blends between
 * neighbouring key poses and samples the head and free hands slightly in the past; Cycle maps time
 * to a phase for procedural loops, and Idle builds on it. Tremble wraps a finished motion and adds
 * shaking to its result. Offsets for hands go to free ones only, so that a hand on the weapon or
 * at a fixed place does not slip.
 */
#include "clips/Motion.h"

#include "clips/Rig.h"

namespace forge {
namespace {

constexpr float kHeadLag = 0.05F;  // seconds
constexpr float kHandLag = 0.03F;

Foot Blend(const Foot& a, const Foot& b, float t) {
  Foot foot{glm::mix(a.at, b.at, t), glm::mix(a.pitch, b.pitch, t), glm::mix(a.yaw, b.yaw, t)};
  // A foot that changes its place steps there.
  const float step = std::min(Length(Flat(b.at - a.at)) * 0.25F, 0.1F);
  // The arc is zero at both ends and highest halfway: a 0.2 m step lifts the foot 5 cm, and from
  // 0.4 m on the lift stays at 10 cm.
  foot.at.y += step * std::max(4 * t * (1 - t), 0.0F);
  return foot;
}

Hand Blend(Hand a, Hand b, float t, const Pose& body, float side) {
  // Places in different spaces cannot be mixed directly. Hands that share a space are mixed within
  // it, so one that stays on the weapon moves with it.
  if (a.space != b.space) {
    a = InFigureSpace(a, body, side);
    b = InFigureSpace(b, body, side);
  }
  // A free hand has no direction of its own to blend from.
  const float turn = a.loose == 1 ? 1 : b.loose == 1 ? 0 : t;
  // For a free hand the straight mix would shorten the arm midway: between (0.5, 0, 0) and (0,
  // -0.5, 0) it is only 0.35 long, so the length is restored to 0.5 below.
  Vec3 at = glm::mix(a.at, b.at, t);
  // A free hand swings round its shoulder.
  if (a.IsFree()) at = Normalized(at) * glm::mix(Length(a.at), Length(b.at), t);
  return {a.space,
          at,
          glm::mix(a.curl, b.curl, t),
          glm::mix(a.fingers, b.fingers, turn),
          glm::mix(a.palm, b.palm, turn),
          glm::mix(a.elbow, b.elbow, t),
          Lerp(a.loose, b.loose, t),
          glm::mix(a.bend, b.bend, t),
          glm::mix(a.twist, b.twist, t)};
}

Pose Blend(const Pose& a, const Pose& b, float t) {
  // `armed` is not mixed; it comes from `a` even when `t` reaches 1.
  Pose pose = a;
  for (const auto field : {&Pose::hips, &Pose::pelvis, &Pose::chest, &Pose::head, &Pose::weaponAt, &Pose::weaponTurn}) {
    pose.*field = glm::mix(a.*field, b.*field, t);
  }
  // The hands need the body and weapon already mixed above to convert between spaces. Clamping
  // keeps an ease that overshoots from carrying the feet past their places.
  return pose.Feet(Blend(a.leftFoot, b.leftFoot, Clamp01(t)), Blend(a.rightFoot, b.rightFoot, Clamp01(t)))
      .Hands(Blend(a.leftHand, b.leftHand, t, pose, kLeftSide), Blend(a.rightHand, b.rightHand, t, pose, kRightSide));
}

Pose Between(const std::vector<KeyPose>& keys, float time) {
  // Needs at least two keys in order of time, the last two at different times. The search leaves
  // out both end keys, so `to` has a key before it and falls back to the last one.
  const auto to = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const KeyPose& key) { return key.time > time; });
  const KeyPose& from = *(to - 1);
  return Blend(from.pose, to->pose, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

void Swing(Hand& hand, Vec3 offset) {
  if (hand.IsFree()) hand.at += offset;
}

}  // namespace

Motion Keys(std::vector<KeyPose> keys) {
  const float seconds = keys.back().time;
  return {seconds, [seconds, keys = std::move(keys)](float time) {
            // Full lag holds while the sine is above a third, about 0.11 to 0.89 s of a 1 s
            // motion.
            const float late = Clamp01(3 * std::sin(kPi * time / seconds));  // nothing lags at either end
            Pose pose = Between(keys, time);
            pose.head = Between(keys, time - kHeadLag * late).head;
            const Pose earlier = Between(keys, time - kHandLag * late);
            for (const auto hand : {&Pose::leftHand, &Pose::rightHand}) {
              // A hand that is held to something at either moment stays on time, or it would trail
              // behind what it grips.
              if ((pose.*hand).IsFree() && (earlier.*hand).IsFree()) pose.*hand = earlier.*hand;
            }
            return pose;
          }};
}

// The last moment is phase 1, so `pose` must give the same there as at 0 for the loop to close.
Motion Cycle(float seconds, std::function<Pose(float)> pose) {
  return {seconds, [seconds, pose = std::move(pose)](float time) { return pose(time / seconds); }};
}

Motion Idle(const Pose& rest, float seconds, float depth) {
  return Cycle(seconds, [=](float phase) {
    const float breath = Wave(phase) * depth;
    // Runs from 0 up to 2 at half the cycle and back to 0, so the loop begins and ends exactly at
    // `rest`.
    const float drift = (1 - Wave(phase + 0.25F)) * depth;
    Pose pose = rest.Shift({0.004F * drift, 0.002F * breath, 0}).Lean(-breath, 0.4F * drift, 0.3F * drift);
    pose.head += Vec3(0.8F * drift, 0.6F * Wave(2 * phase) * depth, 0);
    pose.weaponTurn.x += 0.3F * drift;
    Swing(pose.leftHand, {0, 0, 0.006F * drift});
    Swing(pose.rightHand, {0, 0, -0.006F * breath});
    return pose;
  });
}

Motion Tremble(Motion motion, float degrees, float rate) {
  const float seconds = motion.seconds;
  return {seconds, [=, at = std::move(motion.at)](float time) {
            // Rounding to whole waves closes the loop: rate 7 over 1.2 s asks for 8.4 waves and
            // gets 8. The differing speeds keep the axes from shaking in step.
            const auto shake = [&](float speed) { return Wave(std::round(rate * speed * seconds) * time / seconds); };
            const Vec3 a = Vec3(shake(1), shake(0.6F), shake(0.8F)) * degrees;
            const Vec3 b = Vec3(shake(0.7F), shake(1.1F), shake(0.5F)) * degrees;
            Pose pose = at(time);
            pose.chest += a * 0.6F;
            pose.head += b;
            Swing(pose.leftHand, a * 0.006F);
            Swing(pose.rightHand, b * -0.006F);
            return pose;
          }};
}

}  // namespace forge
