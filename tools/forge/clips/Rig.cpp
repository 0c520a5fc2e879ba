/*
 * Turns a Pose into placed bones. Posed first lowers the hips until the feet can be reached, then
 * builds a Rig, which places the bones in the figure's space from the hips outwards, and finally
 * writes each bone's Local placement into the node of that name. A bone's joint is found from its
 * parent, so the parent has to be placed first. Arms and legs share one two-bone solver, Reach,
 * and the left side is worked out by mirroring values given for the right.
 */
#include "clips/Rig.h"

namespace forge {
namespace {

using enum Bone;

constexpr float kStraightest = 0.997F;  // of a limb's length: a locked joint would snap
constexpr float kShrug = 0.22F;         // how far a collarbone follows its hand
constexpr float kHeelBack = 0.06F;
constexpr float kToeBend = 55;  // degrees

Bone OnSide(Bone right, float side) { return side == kRightSide ? right : Opposite(right); }

Vec3 OnSide(Vec3 right, float side) { return right * Vec3(side, 1, 1); }

Quat SpineTurn(const Pose& pose) { return Slerp(Euler(pose.pelvis), Euler(pose.chest), 0.55F); }

// Follows hips, spine and chest exactly as the constructor does, but from the pose alone, so it
// works before any bone is placed. The collarbone's own turn is left out: hands measured from here
// do not move when PlaceArm lifts the shoulder.
Vec3 ShoulderOf(const Pose& pose, float side) {
  return BindPosition(Hips) + pose.hips + Euler(pose.pelvis) * BindOffset(Spine) + SpineTurn(pose) * BindOffset(Chest) +
         Euler(pose.chest) * (BindPosition(OnSide(RightArm, side)) - BindPosition(Chest));
}

Placement WeaponOf(const Pose& pose) { return {ShoulderOf(pose, kRightSide) + pose.weaponAt, Euler(pose.weaponTurn)}; }

Vec3 AnkleOf(const Foot& foot) {
  // A foot pitched toe-down turns about the toe, any other about the heel, so the point of contact
  // stays on the ground. At a pitch of 90 the ankle stands as high as the toe is far from it.
  const Vec3 pivot(0, 0, foot.pitch > 0 ? BindOffset(RightToe).z : -kHeelBack);
  const Vec3 ankle(0, BindPosition(RightFoot).y, 0);
  return foot.at + Euler(0, foot.yaw, 0) * (pivot + Euler(foot.pitch, 0, 0) * (ankle - pivot));
}

// The rotation that takes one direction to another, and with it a second one that stands across it.
Quat Align(Vec3 from, Vec3 fromAcross, Vec3 to, Vec3 toAcross) {
  return LookRotation(to, toAcross) * glm::inverse(LookRotation(from, fromAcross));
}

}  // namespace

// A free hand is an offset from its shoulder with x mirrored for the left side; a weapon hand is
// carried over by the weapon's placement, its directions by the rotation alone. A hand already in
// the figure's space passes unchanged.
Hand InFigureSpace(Hand hand, const Pose& body, float side) {
  if (hand.IsFree()) hand.at = ShoulderOf(body, side) + OnSide(hand.at, side);
  if (hand.space == Hand::Space::Weapon) {
    const Placement weapon = WeaponOf(body);
    hand.at = weapon.position + weapon.rotation * hand.at;
    hand.fingers = weapon.rotation * hand.fingers;
    hand.palm = weapon.rotation * hand.palm;
  }
  hand.space = Hand::Space::Figure;
  return hand;
}

Pose WithinReachOfFeet(Pose pose) {
  const float leg = kStraightest * Distance(BindPosition(RightThigh), BindPosition(RightFoot));
  for (const float side : {kLeftSide, kRightSide}) {
    const Vec3 hip = BindPosition(Hips) + pose.hips + Euler(pose.pelvis) * BindOffset(OnSide(RightThigh, side));
    const Vec3 span = hip - AnkleOf(side == kLeftSide ? pose.leftFoot : pose.rightFoot);
    const float out = Length(Flat(span));
    // With a leg of 0.8 and a foot 0.48 away on the flat, the hip may be 0.64 above the ankle; at
    // 0.7 it comes down by 0.06. The second leg is measured from the hips as already lowered, so
    // the drops do not add up needlessly.
    pose.hips.y -= std::max(span.y - std::sqrt(std::max(leg * leg - out * out, 0.0F)), 0.0F);
  }
  return pose;
}

// The turns in a pose are in the figure's space, not relative to the parent: a head heading of 0
// looks ahead however far the chest is turned. The arms come last because they hang from the
// chest.
Rig::Rig(const Pose& pose) {
  bones[int(Hips)] = {BindPosition(Hips) + pose.hips, Euler(pose.pelvis)};
  Turn(Spine, SpineTurn(pose));
  Turn(Chest, Euler(pose.chest));
  Turn(Neck, Slerp(Euler(pose.chest), Euler(pose.head), 0.45F));
  Turn(Head, Euler(pose.head));
  PlaceLeg(pose.leftFoot, kLeftSide);
  PlaceLeg(pose.rightFoot, kRightSide);
  PlaceArm(pose, pose.leftHand, kLeftSide);
  PlaceArm(pose, pose.rightHand, kRightSide);
  // The socket goes with the weapon, so that the hand is free to leave it for the bolt.
  if (pose.armed) bones[int(RightHold)] = WeaponOf(pose);
}

Placement Rig::Local(Bone bone) const {
  const Placement& own = bones[int(bone)];
  if (bone == Hips) return own;
  const Placement& parent = bones[int(ParentOf(bone))];
  const Quat undo = glm::inverse(parent.rotation);
  return {undo * (own.position - parent.position), glm::normalize(undo * own.rotation)};
}

Vec3 Rig::JointOf(Bone bone) const {
  const Placement& parent = bones[int(ParentOf(bone))];
  return parent.position + parent.rotation * BindOffset(bone);
}

void Rig::Turn(Bone bone, Quat rotation) { bones[int(bone)] = {JointOf(bone), rotation}; }

// Places two bones so that `end` lies at `target`, with the middle joint bent towards `pole`. The
// pole must not run along the line to the target, as their cross product is the hinge.
void Rig::Reach(Bone upper, Bone lower, Bone end, Vec3 target, Vec3 pole, Vec3 bindPole) {
  const float a = Length(BindOffset(lower));
  const float b = Length(BindOffset(end));
  const Vec3 root = JointOf(upper);
  const Vec3 along = Direction(root, target);
  // A target out of reach is approached along the same line. The lower limit keeps the square root
  // below real as long as the two lengths differ by no more than a fifth of their sum.
  const float span = std::clamp(Distance(root, target), 0.2F * (a + b), kStraightest * (a + b));
  const Vec3 hinge = Normalized(glm::cross(along, pole));
  // The law of cosines gives how far along the line the joint lies. Two bones of 0.3 and a span of
  // 0.48 give 0.24, and the joint then stands 0.18 off the line.
  const float toJoint = (a * a - b * b + span * span) / (2 * span);
  const Vec3 joint = along * toJoint + glm::cross(hinge, along) * std::sqrt(a * a - toJoint * toJoint);
  const Vec3 bindHinge = glm::cross(BindOffset(lower), bindPole);
  Turn(upper, Align(BindOffset(lower), bindHinge, joint, hinge));
  Turn(lower, Align(BindOffset(end), bindHinge, along * span - joint, hinge));
}

void Rig::PlaceLeg(const Foot& foot, float side) {
  const Bone thigh = OnSide(RightThigh, side);
  const Vec3 ankle = AnkleOf(foot);
  // For a leg hanging straight down this points forward, turned by four fifths of the foot's
  // heading.
  const Vec3 knee = glm::cross(ankle - JointOf(thigh), Euler(0, foot.yaw * 0.8F, 0) * kRight);
  Reach(thigh, OnSide(RightShin, side), OnSide(RightFoot, side), ankle, knee, kForward);
  Turn(OnSide(RightFoot, side), Euler(foot.pitch, foot.yaw, 0));
  // Keeps the toes on the ground under a raised heel: a pitch of 30 leaves them flat, 70 leaves
  // them at 15. The bend fades as the foot rises and is gone at 0.08.
  const float bend = std::clamp(foot.pitch, 0.0F, kToeBend) * Clamp01(1 - foot.at.y / 0.08F);
  Turn(OnSide(RightToe, side), Euler(foot.pitch - bend, foot.yaw, 0));
}

void Rig::PlaceArm(const Pose& pose, const Hand& given, float side) {
  const Hand hand = InFigureSpace(given, pose, side);
  const Bone forearm = OnSide(RightForearm, side);
  const Bone wrist = OnSide(RightHand, side);
  const Bone hold = OnSide(RightHold, side);
  const Vec3 along = OnSide(kRightArmDirection, side);
  const Vec3 palm = OnSide(kRightPalmNormal, side);
  const Quat directed = Align(along, palm, hand.fingers, hand.palm);
  // `at` says where the hold is to be, so the wrist stays back by the hold's offset. For a fully
  // loose hand `at` is the wrist itself.
  const Vec3 target = hand.at - directed * BindOffset(hold) * (1 - hand.loose);

  const Quat chest = bones[int(Chest)].rotation;
  const Vec3 pull = glm::inverse(chest) * (target - ShoulderOf(pose, side)) / (kUpperArmLength + kForearmLength);
  // The collarbone rises only for a hand higher than a tenth of an arm's length below the
  // shoulder. A pull of 0.4 upwards gives a slope of 0.22, about 12 degrees.
  const Vec3 collar = Vec3(side, 0, 0) + Vec3(0, std::max(pull.y + 0.1F, 0.0F) * 2, pull.z * 1.5F) * kShrug;
  Turn(OnSide(RightShoulder, side), chest * FromToRotation({side, 0, 0}, collar));
  const Vec3 elbow = Euler(0, pose.chest.y / 2, 0) * OnSide(hand.elbow, side);
  Reach(OnSide(RightArm, side), forearm, wrist, target, elbow, -kForward);

  const Quat straight = bones[int(forearm)].rotation;
  const Quat hanging = straight * AngleAxis(side * hand.twist, along) * AngleAxis(hand.bend, glm::cross(along, palm));
  const Quat turn = Slerp(directed, hanging, hand.loose);
  // The forearm takes half of the hand's twist, or the skin of the wrist would wring.
  const Quat relative = glm::inverse(straight) * turn;
  // The part of the wrist's turn that goes round the arm. It can come out near 360 degrees, and
  // half of 350 would be 175 where half of -10 is wanted, hence the signed angle.
  const float twist = 2 * std::atan2(glm::dot(Vec3(relative.x, relative.y, relative.z), along), relative.w);
  Turn(forearm, straight * AngleAxis(SignedAngle(glm::degrees(twist)) / 2, along));
  Turn(wrist, turn);
  for (const Bone digit : {OnSide(RightFingers, side), OnSide(RightThumb, side)}) {
    Turn(digit, turn * CurlRotation(digit, hand.curl));
  }
  Turn(hold, turn * GripRotation(hold));
  // Asks `given`, since `hand` has already been marked as being in the figure's space. The larger
  // error of the two hands is kept.
  if (given.space == Hand::Space::Weapon) gripError = std::max(gripError, Distance(JointOf(wrist), target));
}

Node Posed(Node figure, const Pose& pose) {
  const Rig rig(WithinReachOfFeet(pose));
  for (int i = 0; i < kBoneCount; ++i) {
    Node& bone = figure.Find(NameOf(Bone(i)));
    bone.position = rig.Local(Bone(i)).position;
    bone.rotation = rig.Local(Bone(i)).rotation;
  }
  return figure;
}

}  // namespace forge
