#include "engine/scene/Ref.h"

#include "engine/core/Error.h"

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;
std::uint64_t lastGeneration = 0;

}  // namespace

Entity::Entity() {
  if (freeSlots.empty()) {
    freeSlots.push_back(std::uint32_t(generations.size()));
    generations.push_back(0);
  }
  id = {freeSlots.back(), ++lastGeneration};
  freeSlots.pop_back();
  generations[id.slot] = id.generation;
}

Entity::~Entity() {
  generations[id.slot] = 0;
  freeSlots.push_back(id.slot);
}

void FailOnHandle(bool wasSet) { Fail("{}", wasSet ? "a destroyed object was used" : "an empty handle was used"); }

}  // namespace engine
