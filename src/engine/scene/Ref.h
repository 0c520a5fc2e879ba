#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

// Base of what a Ref can name. Each takes a slot, and a generation that is never given out again.
class Entity : public Lifetime {
 public:
  struct Id {
    std::uint32_t slot = 0;
    std::uint64_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  };

  Entity();
  virtual ~Entity();

  Id Identity() const { return id; }

 private:
  static inline std::vector<std::uint64_t> generations;

  Id id;
};

// An empty handle may carry a note, in the slot of its identity, that tells who left it empty; see NoteLeftOut.
[[noreturn]] void FailOnHandle(Entity::Id id, bool wasSet);
// What a note says, or nothing for 0 or a note of an earlier run.
std::string ExplainLeftOut(std::uint32_t note);

// Names an object or component without owning it. It tests false when empty and once its target has been destroyed;
// using it then throws. T may be incomplete where a Ref is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), id(target ? target->Identity() : Entity::Id{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Peek())) {
    if (other.id.generation == 0) id = other.id;
  }

  // Empty, and telling `note` to the error of its use.
  static Ref Noted(std::uint32_t note) {
    Ref empty;
    empty.id.slot = note;
    return empty;
  }

  explicit operator bool() const { return id.IsAlive(); }
  T* Peek() const { return id.IsAlive() ? target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!id.IsAlive()) FailOnHandle(id, target != nullptr);
    return target;
  }

  // Empty when the target is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Peek());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Peek() == b.Peek(); }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  Entity::Id id;  // a never-set one keeps its note in the slot
};

}  // namespace engine
