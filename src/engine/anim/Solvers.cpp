/*
 * Turns a chain of bones in a few passes until the pointer's forward axis meets a goal, then
 * blends the result with the clips' pose by weight. Solve records for each joint the rotation it
 * found and the one it left, and Undo restores the first, so an Undo belongs between two Solves.
 */
#include "engine/anim/Solvers.h"

#include <utility>

#include "engine/anim/Animations.h"
#include "engine/anim/Animator.h"

namespace engine {
namespace {

constexpr int kPasses = 4;
// Metres. A target nearer than the muzzle could only be met by turning round.
constexpr float kNearestTarget = 3;

}  // namespace

REGISTER_COMPONENT(AimSolver);
REGISTER_COMPONENT(LookAtSolver);

Solver::Solver(std::vector<std::string> bones, float limit, bool pointsWithLastBone)
    : bones(std::move(bones)), limit(limit), pointsWithLastBone(pointsWithLastBone) {}

void Solver::Describe(Fields& fields) {
  fields("target", target)("pointer", pointer)("weight", weight)("bones", bones)("limit", limit);
  fields.Check(!bones.empty(), "a solver needs bones");
}

void Solver::OnCreate() {
  for (const std::string& bone : bones) joints.push_back({Owner().Child(bone)});
  // Without a pointer of its own or this default, CanSolve stays false.
  if (!pointer && pointsWithLastBone) pointer = joints.back().bone;
}

void Solver::OnEnable() { Animations::Get().Add(*this); }

// A bone that no clip drives would otherwise be turned further in every frame.
void Solver::Undo() {
  if (!bent || !Get<Animator>()->IsLive()) return;
  bent = false;
  for (const Joint& joint : joints) {
    // A bone that no longer has the solved rotation was posed anew since, and keeps that pose.
    if (joint.bone && joint.bone->LocalRotation() == joint.solved) joint.bone->SetLocalRotation(joint.posed);
  }
}

bool Solver::CanSolve() const {
  if (weight <= 0 || !target || !pointer || joints.empty() || !Get<Animator>()->IsLive()) return false;
  // Turning a bone moves the pointer only if the pointer hangs below it or is that bone.
  return std::ranges::all_of(joints, [&](const Joint& joint) { return joint.bone && pointer->IsWithin(*joint.bone); });
}

Vec3 Solver::Goal() const {
  const Vec3 pivot = joints.back().bone->Position();
  const Vec3 posed = pointer->Forward();
  const Vec3 wanted = Direction(pivot, target->Position());
  if (wanted == kZero) return pointer->Position() + posed * kNearestTarget;
  // With a limit of 60, a target 90 degrees off gets 60/90 of the turn, and one 30 degrees off
  // gets 60/60, all of it.
  const Quat turn = Slerp(kNoRotation, FromToRotation(posed, wanted), limit / std::max(limit, Angle(posed, wanted)));
  return pivot + turn * posed * std::max(kNearestTarget, Distance(pivot, target->Position()));
}

void Solver::Solve() {
  if (!CanSolve()) return;
  const Vec3 goal = Goal();
  for (Joint& joint : joints) joint.posed = joint.bone->LocalRotation();
  for (int pass = 0; pass < kPasses; ++pass) {
    for (std::size_t i = 0; i < joints.size(); ++i) {
      const Quat miss = FromToRotation(pointer->Forward(), goal - pointer->Position());
      Object& bone = *joints[i].bone;
      // Each bone takes an equal share of what is left: of two, the first turns half the miss and
      // the last all the rest. Turning also moves the pointer, which is why one pass is not
      // enough.
      bone.SetRotation(Slerp(kNoRotation, miss, 1 / float(joints.size() - i)) * bone.Rotation());
    }
  }
  for (Joint& joint : joints) {
    joint.solved = Slerp(joint.posed, joint.bone->LocalRotation(), weight);
    joint.bone->SetLocalRotation(joint.solved);
  }
  bent = true;
}

}  // namespace engine
