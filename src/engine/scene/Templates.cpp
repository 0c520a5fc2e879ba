#include "engine/scene/Templates.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Only a template that takes itself in gets this deep.
constexpr int kDeepestNesting = 64;

using Arguments = std::map<std::string, Json, std::less<>>;

std::string TemplateFile(const std::string& path) { return "Templates/" + path + ".json"; }
std::string SceneFile(const std::string& name) { return "Scenes/" + name + ".json"; }

Json* NearestNode(Json& top, const std::string& name) {
  for (std::deque<Json*> queue{&top}; !queue.empty(); queue.pop_front()) {
    const auto children = queue.front()->find("children");
    if (children == queue.front()->end()) continue;
    if (children->contains(name)) return &(*children)[name];
    for (Json& child : *children) queue.push_back(&child);
  }
  return nullptr;
}

}  // namespace

// Lays the nodes of one file, with one set of arguments, over a tree.
class Templates::Resolver {
 public:
  explicit Resolver(Templates& library, int depth = 0) : library(library), depth(depth) {}

  void ApplyRoot(Json& target, const Value& root, const Arguments& given = {}) {
    if (const auto params = root.Find("params")) {
      for (const auto& [name, fallback] : params->Members()) arguments[std::string(name)] = Expand(fallback);
    }
    for (const auto& [name, value] : given) {
      if (!arguments.contains(name)) root.Reject(fmt::format("there is no parameter \"{}\"", name));
      arguments[name] = value;
    }
    Apply(target, root);
  }

 private:
  void Apply(Json& target, const Value& node) {
    if (target.is_null()) target = Json::object();
    TakeIn(target, node);
    for (const auto& [key, value] : node.Members()) {
      if (key == "children") {
        ApplyChildren(target["children"], value);
      } else if (!Contains(kDirectives, key)) {
        target.merge_patch(Json::object({{key, Expand(value)}}));
      }
    }
    if (const auto patches = node.Find("at")) {
      for (const auto& [path, patch] : patches->Members()) Apply(Descendant(target, path, patch), patch);
    }
  }

  Document Model(const std::string& path, const Value& node) const {
    try {
      return library.readModel(path);
    } catch (const EngineError& error) {
      node.Reject(error.what());
    }
  }

  void TakeIn(Json& target, const Value& node) {
    if (depth > kDeepestNesting) node.Reject("takes itself in");
    for (const std::string& path : Names(node, "model")) {
      if (!library.readModel) node.Reject("models cannot be read here");
      Resolver(library, depth + 1).Apply(target, Model(path, node).Root());
    }
    for (const std::string& path : Names(node, "template")) {
      if (!Exists(path)) node.Reject(fmt::format("there is no template \"{}\"", path));
      Resolver(library, depth + 1).ApplyRoot(target, library.Source(TemplateFile(path)).Root(), ArgumentsOf(node));
    }
    for (const std::string& name : Names(node, "style")) {
      Resolver(library, depth + 1).ApplyRoot(target, Shared(name, node, "style"));
    }
  }

  void ApplyChildren(Json& children, const Value& nodes) {
    if (children.is_null()) children = Json::object();
    for (const auto& [name, node] : nodes.Members()) {
      if (node.IsNull()) {
        children.erase(std::string(name));
      } else {
        Apply(children[std::string(name)], node);
      }
    }
  }

  static Json& Descendant(Json& top, std::string_view path, const Value& where) {
    Json* found = &top;
    for (const std::string& name : Split(path, '/')) {
      found = NearestNode(*found, name);
      if (!found) where.Reject("there is no such object");
    }
    return *found;
  }

  Arguments ArgumentsOf(const Value& node) {
    Arguments given;
    if (const auto with = node.Find("with")) {
      for (const auto& [name, value] : with->Members()) given[std::string(name)] = Expand(value);
    }
    return given;
  }

  // A directive takes one name, a list of them, or null.
  std::vector<std::string> Names(const Value& node, std::string_view directive) {
    std::vector<std::string> names;
    const auto value = node.Find(directive);
    for (const Json& name : value ? Expand(*value) : Json()) {
      if (!name.is_string()) value->Reject("a name is expected here");
      names.push_back(name);
    }
    return names;
  }

  Json Expand(const Value& value) {
    if (value.IsText() && value.Text().size() > 1 && value.Text()[0] == '$') {
      const auto argument = arguments.find(std::string_view(value.Text()).substr(1));
      return argument != arguments.end() ? argument->second : Shared(value.Text(), value, "parameter").Raw();
    }
    if (!value.Raw().is_structured()) return value.Raw();
    Json expanded(value.Raw().type());
    if (value.IsList()) {
      for (const Value& item : value.Items()) expanded.push_back(Expand(item));
    } else {
      for (const auto& [key, item] : value.Members()) expanded[std::string(key)] = Expand(item);
    }
    return expanded;
  }

  Value Shared(std::string_view name, const Value& user, std::string_view kind) {
    const auto entry = library.Styles().find(name);
    if (entry == library.Styles().end()) user.Reject(fmt::format("there is no {} \"{}\"", kind, name));
    return entry->second;
  }

  static constexpr std::string_view kDirectives[] = {"model", "template", "with", "style", "params", "at", "preload"};

  Templates& library;
  int depth;
  Arguments arguments;
};

bool Templates::Exists(const std::string& path) { return FindAsset(TemplateFile(path)).has_value(); }

const Document& Templates::Get(const std::string& path) { return Resolved(TemplateFile(path)); }

const Document& Templates::Scene(const std::string& name) { return Resolved(SceneFile(name)); }

std::vector<std::string> Templates::PreloadOf(const std::string& scene) {
  std::vector<std::string> paths;
  const auto preload = Source(SceneFile(scene)).Root().Find("preload");
  for (const Value& entry : preload ? preload->Items() : std::vector<Value>()) {
    const std::string& path = entry.Text();
    if (!path.ends_with('/') && !Exists(path)) entry.Reject(fmt::format("there is no template \"{}\"", path));
    if (!path.ends_with('/')) paths.push_back(path);
    for (const std::string& name : ListAssets("Templates/" + path, ".json")) {
      if (path.ends_with('/')) paths.push_back(path + name);
    }
  }
  return paths;
}

Document Templates::Resolve(const Document& node) {
  Json tree;
  Resolver(*this).ApplyRoot(tree, node.Root());
  return {std::move(tree), node.Root().Where()};
}

const Document& Templates::Source(const std::string& file) {
  const auto known = sources.find(file);
  return (known != sources.end() ? known : sources.emplace(file, Document::FromAsset(file)).first)->second;
}

const Document& Templates::Resolved(const std::string& file) {
  const auto known = resolved.find(file);
  return (known != resolved.end() ? known : resolved.emplace(file, Resolve(Source(file))).first)->second;
}

const std::map<std::string, Value, std::less<>>& Templates::Styles() {
  if (styles) return *styles;
  std::map<std::string, Value, std::less<>> all;
  for (const std::string& sheet : ListAssets("Styles", ".json")) {
    for (const auto& [name, style] : Source("Styles/" + sheet + ".json").Root().Members()) {
      if (!all.emplace(name, style).second) style.Reject("this name is taken by another sheet");
    }
  }
  return styles.emplace(std::move(all));
}

}  // namespace engine
