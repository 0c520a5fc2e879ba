/*
 * Holds clean-up actions until the run ends.
 */
#include "engine/core/PerRun.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> actions;

}  // namespace

void AtEndOfRun(std::function<void()> action) { actions.push_back(std::move(action)); }

void EndRun() {
  while (!actions.empty()) {
    // Taken off before it is called, so an action may register further ones.
    const auto action = std::move(actions.back());
    actions.pop_back();
    action();
  }
}

}  // namespace engine
