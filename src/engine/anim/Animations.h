#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Ref.h"

namespace engine {

class AnimationPlayer;
class Solver;

// The frame's step of animation: clips and their events, then aiming, then looking.
class Animations : public Service<Animations> {
 public:
  void Update();

  void Add(AnimationPlayer& player);
  void Add(Solver& solver);

 private:
  template <class T>
  static void DropIdle(std::vector<Ref<T>>& list);

  std::vector<Ref<AnimationPlayer>> players;
  std::vector<Ref<Solver>> solvers;
};

}  // namespace engine
