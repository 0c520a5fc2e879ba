#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Place.h"

namespace engine {

class Object;

// The places of one animated figure's bones, side by side and parents first, so that posing the figure, refreshing its
// hit boxes and skinning it read a few cache lines and not an object for each bone. While an object is held here its
// place lies here, and the object reads and writes it here. A world place is worked out when it is first asked for
// after a change, with those above it and no others: a query that looks only at the hips reads little.
class Skeleton {
 public:
  Skeleton() = default;
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;
  ~Skeleton() { Clear(); }

  // Holds the trees of `tops`, which must be children of `root`, but none of what another skeleton holds. Whatever it
  // held before it gives back.
  void Bind(const Object& root, const std::vector<Object*>& tops);
  // Gives every object its place back.
  void Clear();

  // The slot of an object, or -1 when it is not held here.
  int SlotOf(const Object& object) const;
  // Changes, to a number that no skeleton has had, whenever an object comes or goes: what was looked up by slot must
  // then be looked up again.
  std::uint64_t Membership() const { return membership; }

  const Place& Local(int slot) const { return locals[slot]; }
  // Moves one slot, and so those below it.
  void SetLocal(int slot, const Place& place);
  // Many at once: Moved has to follow.
  void Write(int slot, const Place& place) { locals[slot] = place; }
  // Any slot, or what is above them all, has moved.
  void Moved();
  const Place& World(int slot) const {
    seen = true;
    if (stamps[slot] != epoch) Locate(slot);
    return worlds[slot];
  }
  // Differs from an earlier answer if any place here may have changed since.
  std::uint32_t Revision() const {
    seen = true;
    return revision;
  }

 private:
  friend class Object;

  // What hangs below the slots and is not held here has to be placed anew.
  void Tell();
  void Locate(int slot) const;
  void Take(Object& object, int parent);
  void GiveBack(Object& object);
  // The object is going, or taking its tree elsewhere.
  void Leave(Object& object);
  void Forget(Object& object);
  // The slot has watchers, or children that are not held here.
  void Hang(int slot);

  const Object* root = nullptr;
  std::vector<Object*> objects;  // by slot; empty once it has left
  std::vector<int> parents;      // slots; -1 for a child of the root
  std::vector<int> ends;         // one past the last slot below each
  std::vector<Place> locals;
  mutable std::vector<Place> worlds;
  // The epoch of each world place; the epoch changes when they may all have moved, and a slot's stamp is cleared, with
  // those below it, when only it has.
  mutable std::vector<std::uint32_t> stamps;
  std::vector<int> hung;
  std::vector<bool> hangs;  // by slot
  std::uint64_t membership = 0;
  std::uint32_t revision = 0;
  std::uint32_t epoch = 1;
  // Whether anything has been read since the last change: until then, further changes need tell nobody.
  mutable bool seen = false;
};

}  // namespace engine
