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

}  // namespace engine
