#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace engine {

// Turns a resolved template into objects: first the whole tree, then all fields, and only then any callback.
class Builder {
 public:
  // `kept` is a template or scene of the world's library, which lives as long as the copy, or null for a passing node.
  Builder(const Document& resolved, std::string name, Ref<Object> parent, const Document* kept);

  Object& Root() const { return *root; }
  Ref<Object> Awaken();

 private:
  void Build(Object& object, const Value& node);
  void AddComponent(Object& object, std::string_view type, const Value& fields);
  void ReadFields(const Value& top);

  Ref<Object> root;
  std::vector<std::pair<Component*, Value>> components;
};

// Far beyond any town or screen, in metres or canvas units: a place, size or scale past it that a file gives got there
// by mistake, and would otherwise only show as something lost from sight.
inline constexpr float kFarthest = 1e6F;

// Throws at `value`, or at the number of its list, if any number read from it lies beyond `most` either way, as NaN
// does: a number of the list may have been given by another file than the list.
template <glm::length_t N>
void RejectBeyond(const Value& value, const glm::vec<N, float>& read, float most = kFarthest) {
  for (glm::length_t index = 0; index < N; ++index) {
    if (std::abs(read[index]) <= most) continue;
    const std::vector<Value> items = value.IsList() ? value.Items() : std::vector<Value>();
    (std::size_t(index) < items.size() ? items[std::size_t(index)] : value)
        .Reject(fmt::format("a value from -{0} to {0} is expected here", int(most)));
  }
}

}  // namespace engine
