#include "engine/scene/Builder.h"

#include <cctype>
#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Where references are resolved from while a component's fields are read.
struct ReferenceScope : Service<ReferenceScope> {
  ReferenceScope(Object& root, const Value& node, bool kept) : root(root), node(node), kept(kept) {}

  Object& root;
  Value node;  // that made the root
  bool kept;   // the node lives as long as the world's library
  Object* from = nullptr;
};

// A reference field that a component's node leaves empty, noted once for all copies of the node.
struct LeftOutField {
  Value component;
  std::string field;
  std::optional<Value> object;  // the node of the component's object, which knows every file laid over it
};

struct LeftOutNotes {
  std::vector<LeftOutField> fields;  // note n is fields[n - 1], and 0 says nothing
  std::unordered_map<const Json*, std::vector<std::uint32_t>> byNode;
};

PerRun<LeftOutNotes> leftOut;

bool NamesComponent(std::string_view key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

std::string LastPiece(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool ReadProperty(Object& object, std::string_view key, const Value& value) {
  if (key == "position") {
    object.SetLocalPosition(ReadAs<Vec3>(value));
    RejectBeyond(value, object.LocalPosition());
  } else if (key == "rotation") {
    object.SetLocalRotation(ReadAs<Quat>(value));
  } else if (key == "scale") {
    object.SetLocalScale(ReadAs<Vec3>(value));
    RejectBeyond(value, object.LocalScale());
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

Builder::Builder(const Document& resolved, std::string name, Ref<Object> parent, const Document* kept)
    : root(NewObject(std::move(name), parent)) {
  root->madeFrom = kept;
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
      value.Reject("there is no such field");  // where it was written, which may be a file that the node takes in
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
  ReferenceScope scope(*root, top, root->madeFrom != nullptr);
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

namespace {

// The nearest of that name or path below the component's object, then below its parent, and so on up to the root.
std::optional<Object*> FindNearby(const ReferenceScope& scope, std::string_view path) {
  for (Object* around = scope.from;; around = around->Parent().Peek()) {
    if (const auto found = around->FindChild(path)) return found.Peek();
    if (around == &scope.root) return std::nullopt;
  }
}

// The places of the nodes that made an object of the tree being read, which has no copy's file of its own yet.
std::string MakersOf(const ReferenceScope& scope, const Object& object) {
  const auto node = NodeOf(object, scope.root, scope.node);
  return node ? node->MadeBy() : object.MadeBy();
}

// The files that made the objects below one and not the object itself, where a name that a file taken in further down
// was to give is lost.
std::string MakersBelow(const ReferenceScope& scope, Object& object, const std::string& own) {
  std::vector<std::string> files;
  object.Visit(Search::All, [&](Object& below) {
    if (&below == &object) return;
    for (const std::string& place : Split(MakersOf(scope, below), ',')) {
      const std::string file(Trim(place.substr(0, place.find(':'))));
      if (!file.empty() && own.find(file) == std::string::npos && !Contains(files, file)) files.push_back(file);
    }
  });
  std::string list;
  for (const std::string& file : files) list += (list.empty() ? "" : ", ") + file;
  return list;
}

}  // namespace

Object& ResolveReference(const Value& value) {
  const ReferenceScope& scope = ReferenceScope::Get();
  const std::string& path = value.Text();
  if (path == ".") return *scope.from;
  if (const auto found = FindNearby(scope, path)) return **found;
  if (path == "/" || path == scope.root.name) return scope.root;
  const std::size_t slash = path.rfind('/');
  const auto parent = slash == std::string::npos ? std::nullopt : FindNearby(scope, path.substr(0, slash));
  if (!parent) {
    // Most often it was to come from a file that the component's object takes in.
    const std::string makers = MakersOf(scope, *scope.from);
    const std::string below = MakersBelow(scope, *scope.from, makers);
    const std::string belowToo = below.empty() ? "" : ", and below it by " + below;
    if (makers.find(", ") == std::string::npos && below.empty())
      value.Reject(fmt::format("there is no object \"{}\"", path));
    value.Reject(
        fmt::format("there is no object \"{}\" near {}, made by {}{}", path, scope.from->name, makers, belowToo));
  }
  // The files that made the parent are where the child was lost, which may be none of this one's.
  const std::string makers = MakersOf(scope, **parent);
  value.Reject(fmt::format("there is no object \"{}\": \"{}\" has no \"{}\"{}", path, (*parent)->name,
                           path.substr(slash + 1), makers.empty() ? "" : ", and is made by " + makers));
}

void RejectLacking(const Value& value, const Object& object, std::string_view component) {
  const std::string makers = MakersOf(ReferenceScope::Get(), object);
  if (makers.empty()) value.Reject(fmt::format("\"{}\" has no {}", object.name, component));
  value.Reject(fmt::format("\"{}\" has no {}, and is made by {}", object.name, component, makers));
}

std::uint32_t NoteLeftOut(const Value& node, std::string_view field) {
  const ReferenceScope* scope = ReferenceScope::Find();
  // A passing node, such as an advert's, is not kept: noting its fields would keep every one of them.
  if (!scope || !scope->kept) return 0;
  std::vector<std::uint32_t>& notes = leftOut->byNode[&node.Raw()];
  for (const std::uint32_t note : notes) {
    if (leftOut->fields[note - 1].field == field) return note;
  }
  leftOut->fields.push_back({node, std::string(field), NodeOf(*scope->from, scope->root, scope->node)});
  notes.push_back(std::uint32_t(leftOut->fields.size()));
  return notes.back();
}

std::string ExplainLeftOut(std::uint32_t note) {
  if (note == 0 || note > leftOut->fields.size()) return "";
  const LeftOutField& left = leftOut->fields[note - 1];
  const std::string by = left.component.Where();
  const std::string makers = left.object ? left.object->MadeBy() : "";
  // An object of one node is told by the component's place alone.
  if (makers.find(", ") == std::string::npos) return fmt::format("\"{}\" is left out by {}", left.field, by);
  return fmt::format("\"{}\" is left out by {}, of what {} make", left.field, by, makers);
}

Ref<Object> Instantiate(const std::string& path, Ref<Object> parent) {
  const Document& file = World::Get().templates.Get(path);
  return Builder(file, LastPiece(path), parent, &file).Awaken();
}

Ref<Object> Instantiate(const std::string& path, Vec3 position, Quat rotation, Ref<Object> parent) {
  const Document& file = World::Get().templates.Get(path);
  Builder builder(file, LastPiece(path), parent, &file);
  builder.Root().SetPosition(position);
  builder.Root().SetRotation(rotation);
  return builder.Awaken();
}

Ref<Object> Instantiate(const Document& node, std::string name, Ref<Object> parent) {
  const Document resolved = World::Get().templates.Resolve(node);
  return Builder(resolved, std::move(name), parent, nullptr).Awaken();
}

}  // namespace engine
