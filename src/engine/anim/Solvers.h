#pragma once

#include "engine/scene/Component.h"

namespace engine {

// After the clips have posed a figure, bends a chain of its bones so that the +Z of `pointer` meets the target. It
// rests while the Animator beside it is disabled, which leaves a ragdoll alone.
class Solver : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Object> target;
  Ref<Object> pointer;  // below the last bone, or that bone itself
  float weight = 0;     // 0..1

 protected:
  Solver(std::vector<std::string> bones, float limit, bool pointsWithLastBone);

 private:
  friend class Animations;

  struct Joint {
    Ref<Object> bone;
    Quat posed = kNoRotation;
    Quat solved = kNoRotation;
  };

  void OnCreate() override;
  void OnEnable() override;
  void Undo();
  void Solve();
  bool CanSolve() const;
  Vec3 Goal() const;

  std::vector<std::string> bones;  // from the root of the chain outwards
  float limit;                     // degrees away from the pose
  bool pointsWithLastBone;
  std::vector<Joint> joints;
  bool bent = false;
  bool listed = false;
};

// Points a gun's muzzle by bending the back.
class AimSolver final : public Solver {
 public:
  AimSolver() : Solver({"Spine", "Chest"}, 80, false) {}
};

// Turns the face, after all aiming.
class LookAtSolver final : public Solver {
 public:
  LookAtSolver() : Solver({"Neck", "Head"}, 60, true) {}
};

}  // namespace engine
