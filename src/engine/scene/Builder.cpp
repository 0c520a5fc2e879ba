#include "engine/scene/Builder.h"

#include <cctype>

#include "engine/scene/World.h"

namespace engine {
namespace {

// Where references are resolved from while a component's fields are read.
struct ReferenceScope : Service<ReferenceScope> {
  ReferenceScope(Object& root, const Value& node) : root(root), node(node) {}

  Object& root;
  Value node;  // that made the root
  Object* from = nullptr;
};

bool NamesComponent(std::string_view key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

std::string LastPiece(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool ReadProperty(Object& object, std::string_view key, const Value& value) {
  if (key == "position") {
    object.SetLocalPosition(ReadAs<Vec3>(value));
  } else if (key == "rotation") {
    object.SetLocalRotation(ReadAs<Quat>(value));
  } else if (key == "scale") {
    object.SetLocalScale(ReadAs<Vec3>(value));
  } else if (key == "active") {
    object.SetActive(value.Bool());
  } else if (key == "name") {
    Read(value, object.name);
  } else if (key == "tag") {
    Read(value, object.tag);
  } else if (key == "layer") {
    Read(value, object.layer);
  } else if (key == "startOrder") {
    Read(value, object.startOrder);
  } else {
    return false;
  }
  return true;
}

}  // namespace

Builder::Builder(const Document& resolved, std::string name, Ref<Object> parent)
    : root(NewObject(std::move(name), parent)) {
  try {
    Build(*root, resolved.Root());
    ReadFields(resolved.Root());
  } catch (...) {
    root->Detach();
    throw;
  }
}

void Builder::Build(Object& object, const Value& node) {
  for (const auto& [key, value] : node.Members()) {
    if (NamesComponent(key)) {
      for (const Value& fields : value.IsList() ? value.Items() : std::vector{value}) AddComponent(object, key, fields);
    } else if (key != "children" && !ReadProperty(object, key, value)) {
      node.Reject(fmt::format("there is no field \"{}\"", key));
    }
  }
  const auto children = node.Find("children");
  if (!children) return;
  for (const auto& [name, childNode] : children->Members()) {
    Object& child = object.NewChild(std::string(name));
    child.layer = object.layer;
    Build(child, childNode);
  }
}

void Builder::AddComponent(Object& object, std::string_view type, const Value& fields) {
  const ComponentMaker make = FindComponentMaker(type);
  if (!make) fields.Reject("there is no such component");
  object.Attach(make());
  components.emplace_back(object.components.back().get(), fields);
}

void Builder::ReadFields(const Value& top) {
  struct WithSwitch {
    Component& component;
    void Describe(Fields& fields) const { component.Describe(fields("enabled", component.enabled)); }
  };
  ReferenceScope scope(*root, top);
  for (const auto& [component, fields] : components) {
    scope.from = &component->Owner();
    WithSwitch described{*component};
    Read(fields, described);
  }
}

Ref<Object> Builder::Awaken() {
  for (const auto& entry : components) entry.first->Create();
  for (const auto& entry : components) entry.first->Refresh();
  return root;
}

Object& ResolveReference(const Value& value) {
  const ReferenceScope& scope = ReferenceScope::Get();
  const std::string& path = value.Text();
  if (path == ".") return *scope.from;
  for (Object* around = scope.from;; around = around->Parent().Peek()) {
    if (const auto found = around->FindChild(path)) return *found;
    if (around == &scope.root) break;
  }
  if (path != "/" && path != scope.root.name) value.Reject(fmt::format("there is no object \"{}\"", path));
  return scope.root;
}

void RejectLacking(const Value& value, const Object& object, std::string_view component) {
  const ReferenceScope& scope = ReferenceScope::Get();
  const auto node = NodeOf(object, scope.root, scope.node);
  const std::string makers = node ? node->MadeBy() : object.MadeBy();
  if (makers.empty()) value.Reject(fmt::format("\"{}\" has no {}", object.name, component));
  value.Reject(fmt::format("\"{}\" has no {}, and is made by {}", object.name, component, makers));
}

Ref<Object> Instantiate(const std::string& path, Ref<Object> parent) {
  const Document& file = World::Get().templates.Get(path);
  return Builder(file, LastPiece(path), parent).FromFile(file).Awaken();
}

Ref<Object> Instantiate(const std::string& path, Vec3 position, Quat rotation, Ref<Object> parent) {
  const Document& file = World::Get().templates.Get(path);
  Builder builder(file, LastPiece(path), parent);
  builder.FromFile(file);
  builder.Root().SetPosition(position);
  builder.Root().SetRotation(rotation);
  return builder.Awaken();
}

Ref<Object> Instantiate(const Document& node, std::string name, Ref<Object> parent) {
  const Document resolved = World::Get().templates.Resolve(node);
  return Builder(resolved, std::move(name), parent).Awaken();
}

}  // namespace engine
