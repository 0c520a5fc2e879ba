#include "engine/scene/Skeleton.h"

#include <utility>

#include "engine/scene/Object.h"

namespace engine {
namespace {

std::uint64_t lastMembership = 0;

}  // namespace

void Skeleton::Bind(const Object& newRoot, const std::vector<Object*>& tops) {
  Clear();
  root = &newRoot;
  for (Object* top : tops) Take(*top, -1);
  // What hangs below is placed as it was, so from here on each change has to reach it.
  seen = true;
}

void Skeleton::Take(Object& object, int parent) {
  if (object.skeleton) {
    if (parent >= 0) Hang(parent);
    return;
  }
  const int slot = int(objects.size());
  objects.push_back(&object);
  parents.push_back(parent);
  ends.push_back(0);
  locals.push_back(object.local);
  worlds.emplace_back();
  stamps.push_back(0);
  hangs.push_back(false);
  // An answer that the object gave before is never given again.
  revision = std::max(revision, object.revision + 1);
  object.skeleton = this;
  object.bone = slot;
  object.stale = false;
  if (object.watchers) Hang(slot);
  for (const auto& child : object.children) Take(*child, slot);
  ends[slot] = int(objects.size());
}

void Skeleton::Clear() {
  for (Object* object : objects) {
    if (object) GiveBack(*object);
  }
  objects.clear();
  parents.clear();
  ends.clear();
  locals.clear();
  worlds.clear();
  stamps.clear();
  hung.clear();
  hangs.clear();
  membership = ++lastMembership;
}

// Parents go first, so that each tells only what is not held here, and the rest are told in their turn.
void Skeleton::GiveBack(Object& object) {
  object.MarkHangers();
  object.local = locals[object.bone];
  object.stale = true;
  object.revision = revision;
  objects[object.bone] = nullptr;
  object.skeleton = nullptr;
  object.bone = -1;
}

void Skeleton::Leave(Object& object) {
  if (object.skeleton != this) return;
  GiveBack(object);
  for (const auto& child : object.children) Leave(*child);
  membership = ++lastMembership;
}

void Skeleton::Forget(Object& object) {
  objects[object.bone] = nullptr;
  object.skeleton = nullptr;
  membership = ++lastMembership;
}

int Skeleton::SlotOf(const Object& object) const { return object.skeleton == this ? object.bone : -1; }

void Skeleton::Hang(int slot) {
  if (hangs[slot]) return;
  hangs[slot] = true;
  hung.push_back(slot);
}

void Skeleton::SetLocal(int slot, const Place& place) {
  locals[slot] = place;
  std::fill(stamps.begin() + slot, stamps.begin() + ends[slot], 0);
  Tell();
}

void Skeleton::Moved() {
  ++epoch;
  Tell();
}

void Skeleton::Tell() {
  if (!std::exchange(seen, false)) return;
  ++revision;
  for (const int slot : hung) {
    if (const Object* object = objects[slot]) object->MarkHangers();
  }
}

// The same sums as an object's own, in the same order, so that a place is the same to the last bit either way.
void Skeleton::Locate(int slot) const {
  const int parent = parents[slot];
  worlds[slot] = Below(parent >= 0 ? World(parent) : root->Placed(), locals[slot]);
  stamps[slot] = epoch;
}

}  // namespace engine
