#include "engine/anim/Animations.h"

#include <utility>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Solvers.h"
#include "engine/core/Time.h"

namespace engine {

void Animations::Add(AnimationPlayer& player) {
  if (!std::exchange(player.listed, true)) players.emplace_back(player);
}

void Animations::Add(Solver& solver) {
  if (std::exchange(solver.listed, true)) return;
  solvers.emplace(dynamic_cast<AimSolver*>(&solver) ? solvers.begin() : solvers.end(), solver);
}

template <class T>
void Animations::DropIdle(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& entry) { return !entry || !(entry->listed = entry->IsLive()); });
}

void Animations::Update() {
  DropIdle(players);
  // By index: what an event switches on is added to the list, and is posed before it is first drawn.
  for (std::size_t i = 0; i < players.size(); ++i) {
    AnimationPlayer& player = *players[i];
    if (player.IsLive()) player.Call([&] { player.Evaluate(Time::Delta()); });
  }
  DropIdle(solvers);
  for (const auto& solver : solvers) {
    solver->Call([&] {
      solver->Undo();
      solver->Solve();
    });
  }
}

}  // namespace engine
