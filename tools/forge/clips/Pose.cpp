/*
 * Pose edits that can be chained: each one changes a copy and returns it, so a shared stance is
 * left as it was. Some edits replace a field and others add to it, and calls apply from left to
 * right, so a replacing call discards what an earlier adding call did to the same field.
 */
#include "clips/Pose.h"

namespace forge {
namespace {

template <class T, class Field>
T With(T whole, Field T::*field, const Field& value) {
  whole.*field = value;
  return whole;
}

constexpr Vec3 kMirrorPlace{-1, 1, 1};
// Mirroring across the middle keeps pitch but reverses yaw and roll: (4, 62, 3) becomes (4, -62,
// -3).
constexpr Vec3 kMirrorTurn{1, -1, -1};

Foot Mirrored(const Foot& foot) { return {foot.at * kMirrorPlace, foot.pitch, -foot.yaw}; }

}  // namespace

Hand Hand::Elbow(Vec3 direction) const { return With(*this, &Hand::elbow, direction); }

Hand Free(Vec3 at, float bend, float twist, float curl) {
  return {.at = at, .curl = curl, .loose = 1, .bend = bend, .twist = twist};
}

Hand Placed(Vec3 at, Vec3 fingers, Vec3 palm, float curl) { return {Hand::Space::Figure, at, curl, fingers, palm}; }

Hand OnWeapon(Vec3 at, Vec3 fingers, Vec3 palm, float curl) {
  // The hand keeps `loose` at 0, so its direction comes from `fingers` and `palm`, not from the
  // forearm.
  return {Hand::Space::Weapon, at, curl, fingers, palm, {0.55F, -1, -0.2F}};
}

Pose Pose::Hips(Vec3 offset, Vec3 turn) const { return With(With(*this, &Pose::hips, offset), &Pose::pelvis, turn); }

Pose Pose::Chest(float pitch, float yaw, float roll) const { return With(*this, &Pose::chest, Vec3(pitch, yaw, roll)); }

Pose Pose::Head(float pitch, float yaw, float roll) const { return With(*this, &Pose::head, Vec3(pitch, yaw, roll)); }

Pose Pose::Feet(const Foot& left, const Foot& right) const {
  return With(With(*this, &Pose::leftFoot, left), &Pose::rightFoot, right);
}

Pose Pose::Hands(const Hand& left, const Hand& right) const {
  return With(With(*this, &Pose::leftHand, left), &Pose::rightHand, right);
}

Pose Pose::Weapon(Vec3 at, Vec3 turn) const {
  Pose pose = *this;
  // Jolt goes through here as well, so even a small jolt arms an unarmed pose.
  pose.armed = true;
  pose.weaponAt = at;
  pose.weaponTurn = turn;
  return pose;
}

Pose Pose::Lean(float pitch, float yaw, float roll) const {
  const Vec3 turn(pitch, yaw, roll);
  // The head does not inherit the chest's turn, so it is given a share: leaning 5 degrees tilts it
  // by 3.
  return With(With(*this, &Pose::chest, chest + turn), &Pose::head, head + turn * 0.6F);
}

// Hips sets offset and turn together, so the present pelvis is passed back in. The feet stay
// planted.
Pose Pose::Shift(Vec3 offset) const { return Hips(hips + offset, pelvis); }

Pose Pose::Jolt(Vec3 offset, Vec3 turn) const { return Weapon(weaponAt + offset, weaponTurn + turn); }

Pose Pose::Moved(Vec3 offset) const {
  Pose pose = Shift(offset);
  pose.leftFoot.at += offset;
  pose.rightFoot.at += offset;
  return pose;
}

// Hands swap sides unchanged, because free ones are measured with +X away from the body. The
// weapon fields are left at their defaults.
Pose Mirrored(const Pose& pose) {
  return {.hips = pose.hips * kMirrorPlace,
          .pelvis = pose.pelvis * kMirrorTurn,
          .chest = pose.chest * kMirrorTurn,
          .head = pose.head * kMirrorTurn,
          .leftFoot = Mirrored(pose.rightFoot),
          .rightFoot = Mirrored(pose.leftFoot),
          .leftHand = pose.rightHand,
          .rightHand = pose.leftHand};
}

}  // namespace forge
