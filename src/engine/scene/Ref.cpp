/*
 * Gives each entity a slot and a fresh generation, and zeroes the slot's generation on
 * destruction, so that handles to the old entity test dead even after the slot is reused.
 */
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
  // Counting starts at 1, as generation 0 marks an empty handle or a free slot.
  id = {freeSlots.back(), ++lastGeneration};
  freeSlots.pop_back();
  generations[id.slot] = id.generation;
}

Entity::~Entity() {
  generations[id.slot] = 0;
  freeSlots.push_back(id.slot);
}

void FailOnHandle(Entity::Id id, bool wasSet) {
  if (wasSet) Fail("a destroyed object was used");
  const std::string note = id.generation == 0 ? ExplainLeftOut(id.slot) : "";
  Fail("an empty handle was used{}", note.empty() ? "" : ": " + note);
}

}  // namespace engine
