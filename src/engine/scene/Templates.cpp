#include "engine/scene/Templates.h"

#include <deque>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Only a template that takes itself in gets this deep.
constexpr int kDeepestNesting = 64;

// Where a value was written, for errors; and for a parameter's default, the node that took the template in without
// giving it, which is as likely to be at fault.
struct Written {
  Value at;
  std::optional<Value> notGivenBy;

  std::string Where(std::string_view deeper) const {
    const std::string place = at.Where(deeper);
    return notGivenBy ? fmt::format("{} (not given by {})", place, notGivenBy->Where()) : place;
  }
};

// A parameter's value, and where it was written.
struct Argument {
  Json json;
  Written from;
};
using Arguments = std::map<std::string, Argument, std::less<>>;

std::string TemplateFile(const std::string& path) { return "Templates/" + path + ".json"; }
std::string SceneFile(const std::string& name) { return "Scenes/" + name + ".json"; }
std::string StyleSheet(std::string_view name) { return fmt::format("Styles/{}.json", name); }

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

// Where each value of a resolved tree was written. Only made when an error in one is reported.
struct Templates::Trace {
  std::optional<std::string> Find(const std::string& pointer) const {
    for (std::string prefix = pointer;; prefix.resize(prefix.rfind('/'))) {
      if (const auto written = origins.find(prefix); written != origins.end())
        return written->second.Where(std::string_view(pointer).substr(prefix.size()));
      if (prefix.empty()) return std::nullopt;
    }
  }

  std::optional<std::string> Layers(const std::string& pointer) const {
    const auto found = layers.find(pointer);
    if (found == layers.end()) return std::nullopt;
    std::string places;
    for (const Value& layer : found->second) places += (places.empty() ? "" : ", ") + layer.Where();
    return places;
  }

  std::optional<std::string> Remover(const std::string& pointer) const {
    const auto removal = removals.find(pointer);
    return removal != removals.end() ? std::optional(removal->second.Where("")) : std::nullopt;
  }

  std::map<std::string, Written> origins;            // by JSON pointer; the last writer wins
  std::map<std::string, Written> removals;           // where a null was laid, which takes the value out
  std::map<std::string, std::vector<Value>> layers;  // the nodes laid over each object, in order
  std::vector<Document> models;                      // which the origins and layers may point into
};

// Lays the nodes of one file, with one set of arguments, over a tree.
class Templates::Resolver {
 public:
  // `whole` names the file of the tree being made, to which a patch of a file that it takes in may not fit.
  Resolver(Templates& library, std::string_view whole, Trace* trace = nullptr, int depth = 0)
      : library(library), whole(whole), trace(trace), depth(depth) {}

  // `user` is the node that takes the root's file in.
  void ApplyRoot(Json& target, const Value& root, const Arguments& given = {}, const std::string& where = "",
                 const std::optional<Value>& user = std::nullopt) {
    fileRoot = root;
    if (const auto params = root.Find("params")) {
      for (const auto& [name, fallback] : params->Members()) {
        Written from = OriginOf(fallback);
        if (user && !given.contains(std::string(name))) from.notGivenBy = user;
        arguments.insert_or_assign(std::string(name), Argument{Expand(fallback), from});
      }
    }
    for (const auto& [name, value] : given) {
      if (!arguments.contains(name)) RejectParameter(root, name, user);
      arguments.insert_or_assign(name, value);
    }
    Apply(target, root, where);
  }

 private:
  // An argument that the template does not take is misspelt where it was given, not in the template.
  [[noreturn]] static void RejectParameter(const Value& root, const std::string& name,
                                           const std::optional<Value>& user) {
    const std::string reason = fmt::format("there is no parameter \"{}\"", name);
    if (!user) root.Reject(reason);
    user->At("with").At(name).Reject(fmt::format("{} in {}", reason, root.Where()));
  }

  // `where` is the target's JSON pointer, kept only while tracing.
  void Apply(Json& target, const Value& node, const std::string& where) {
    if (target.is_null()) target = Json::object();
    TakeIn(target, node, where);
    if (trace) trace->layers[where].push_back(node);
    for (const auto& [key, value] : node.Members()) {
      if (key == "children") {
        ApplyChildren(target["children"], value, Deeper(where, key));
      } else if (!Contains(kDirectives, key)) {
        target.merge_patch(Json::object({{key, Expand(value)}}));
        Record(Deeper(where, key), value);
      }
    }
    if (const auto patches = node.Find("at")) {
      for (const auto& [path, patch] : patches->Members()) {
        Json& found = Descendant(target, path, patch, node);
        Apply(found, patch, trace ? where + PointerTo(target, &found).value_or("") : "");
      }
    }
  }

  std::string Deeper(const std::string& where, std::string_view key) const {
    return trace ? where + "/" + std::string(key) : "";
  }

  // Notes where a value laid over the tree, and each inside it, was written.
  void Record(const std::string& where, const Value& value) {
    if (!trace) return;
    const Written from = OriginOf(value);
    trace->origins.insert_or_assign(where, from);
    if (from.at.IsNull()) trace->removals.insert_or_assign(where, from);
    if (from.at.IsList()) {
      for (int index = 0; const Value& item : from.at.Items()) Record(Deeper(where, std::to_string(index++)), item);
    } else if (from.at.IsObject()) {
      for (const auto& [key, item] : from.at.Members()) Record(Deeper(where, key), item);
    }
  }

  // A parameter's value was written where it was given or defined; any other value where it stands.
  Written OriginOf(const Value& value) const {
    if (!value.IsText() || value.Text().size() < 2 || value.Text()[0] != '$') return {value};
    if (const auto argument = arguments.find(std::string_view(value.Text()).substr(1)); argument != arguments.end())
      return argument->second.from;
    const auto constant = library.Styles().find(value.Text());
    return {constant != library.Styles().end() ? constant->second : value};
  }

  Document Model(const std::string& path, const Value& node) const {
    try {
      Document model = library.readModel(path);
      if (trace) trace->models.push_back(model);
      return model;
    } catch (const EngineError& error) {
      NameOf(node, "model").Reject(error.what());
    }
  }

  void TakeIn(Json& target, const Value& node, const std::string& where) {
    if (depth > kDeepestNesting) node.Reject("takes itself in");
    for (const std::string& path : Names(node, "model")) {
      if (!library.readModel) node.Reject("models cannot be read here");
      Resolver(library, whole, trace, depth + 1).Apply(target, Model(path, node).Root(), where);
    }
    for (std::size_t index = 0; const std::string& path : Names(node, "template")) {
      if (!Exists(path)) NameOf(node, "template", index).Reject(fmt::format("there is no template \"{}\"", path));
      ++index;
      Resolver(library, whole, trace, depth + 1)
          .ApplyRoot(target, library.Source(TemplateFile(path)).Root(), ArgumentsOf(node), where, node);
    }
    for (std::size_t index = 0; const std::string& name : Names(node, "style")) {
      const Value user = NameOf(node, "style", index++);
      Resolver(library, whole, trace, depth + 1).ApplyRoot(target, Shared(name, user), {}, where);
    }
  }

  void ApplyChildren(Json& children, const Value& nodes, const std::string& where) {
    if (children.is_null()) children = Json::object();
    for (const auto& [name, node] : nodes.Members()) {
      if (node.IsNull()) {
        children.erase(std::string(name));
      } else {
        Apply(children[std::string(name)], node, Deeper(where, name));
      }
    }
  }

  // A path that leads nowhere is the fault of the patch, or of a file that the patched node takes in, which is named.
  Json& Descendant(Json& top, std::string_view path, const Value& where, const Value& node) {
    Json* found = &top;
    for (const std::string& name : Split(path, '/')) {
      found = NearestNode(*found, name);
      if (found) continue;
      // A node that takes nothing in patches what the rest of its file does.
      std::string takenIn = TakenIn(node);
      if (takenIn.empty() && fileRoot) takenIn = TakenIn(*fileRoot);
      const std::string given = GivenBy(node);
      if (!takenIn.empty())
        where.Reject(fmt::format("there is no such object in what it takes in: {}{}", takenIn, given));
      if (!where.Where().starts_with(whole)) where.Reject(fmt::format("there is no such object in {}{}", whole, given));
      where.Reject("there is no such object" + given);
    }
    return *found;
  }

  // Where a parameter that names what the node takes in was given, which may be what left the patch nothing to reach.
  std::string GivenBy(const Value& node) const {
    for (const std::string_view directive : {"model", "template", "style"}) {
      const auto named = node.Find(directive);
      const bool parameter = named && named->IsText() && named->Text().starts_with('$') &&
                             arguments.contains(std::string_view(named->Text()).substr(1));
      if (!parameter) continue;
      return fmt::format(", and its {} is given by {}", directive, OriginOf(*named).Where(""));
    }
    return "";
  }

  // The files of the models, templates and styles that a node takes in, and those that they take in in turn, below
  // their roots too, as a patch may reach that deep.
  std::string TakenIn(const Value& node) {
    std::vector<std::string> files;
    AddTakenIn(Names(node, "model"), Names(node, "template"), Names(node, "style"), files);
    std::string list;
    for (const std::string& file : files) list += (list.empty() ? "" : ", ") + file;
    return list;
  }

  void AddTakenIn(const std::vector<std::string>& models, const std::vector<std::string>& templates,
                  const std::vector<std::string>& styles, std::vector<std::string>& files) {
    const auto add = [&](const std::string& file) {
      const bool isNew = !Contains(files, file);
      if (isNew) files.push_back(file);
      return isNew;
    };
    for (const std::string& path : models) add(path);
    for (const std::string& path : templates) {
      if (!add(TemplateFile(path)) || !Exists(path)) continue;
      try {
        AddTakenInTree(library.Source(TemplateFile(path)).Root(), files);
      } catch (const EngineError&) {
        // A file that cannot be read is still named, and the error being reported is the one to tell.
      }
    }
    for (const std::string& name : styles) {
      const std::size_t slash = name.find('/');
      add(slash == std::string::npos ? name : StyleSheet(name.substr(0, slash)) + ": " + name.substr(slash + 1));
    }
  }

  // For a node of another file, whose parameters are not known here: the names that it gives as they stand.
  void AddTakenInTree(const Value& node, std::vector<std::string>& files) {
    if (!node.IsObject()) return;
    AddTakenIn(PlainNames(node, "model"), PlainNames(node, "template"), PlainNames(node, "style"), files);
    if (const auto children = node.Find("children"); children && children->IsObject()) {
      for (const auto& [name, child] : children->Members()) AddTakenInTree(child, files);
    }
  }

  Arguments ArgumentsOf(const Value& node) {
    Arguments given;
    if (const auto with = node.Find("with")) {
      for (const auto& [name, value] : with->Members())
        given.insert_or_assign(std::string(name), Argument{Expand(value), OriginOf(value)});
    }
    return given;
  }

  static std::vector<std::string> PlainNames(const Value& node, std::string_view directive) {
    std::vector<std::string> names;
    const auto value = node.Find(directive);
    for (const Json& name : value ? value->Raw() : Json()) {
      if (name.is_string() && !name.get_ref<const std::string&>().starts_with('$')) names.push_back(name);
    }
    return names;
  }

  // Where the name that a directive gives was written, which may be where a parameter was given.
  Value NameOf(const Value& node, std::string_view directive) const { return OriginOf(node.At(directive)).at; }
  // The same for the name at `index` of those that it gives, each of which a parameter may give.
  Value NameOf(const Value& node, std::string_view directive, std::size_t index) const {
    const Value given = node.At(directive);
    const bool oneEach = given.IsList() && index < given.Items().size();
    return oneEach ? OriginOf(given.Items()[index]).at : NameOf(node, directive);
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
      return argument != arguments.end() ? argument->second.json : Shared(value.Text(), value).Raw();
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

  // A style or constant is named with its sheet, "Texts/Title" or "$Palette/accent", so that one which is missing names
  // the sheet that should hold it as well as the place that asked for it.
  Value Shared(std::string_view name, const Value& user) {
    const auto entry = library.Styles().find(name);
    if (entry != library.Styles().end()) return entry->second;
    const bool constant = name.starts_with('$');
    const std::string_view bare = name.substr(constant ? 1 : 0);
    const std::size_t slash = bare.find('/');
    if (slash == std::string_view::npos) {
      user.Reject(
          constant
              ? fmt::format("there is no parameter \"{}\"", name)
              : fmt::format("there is no style \"{}\": a style is named with its sheet, as \"Texts/Title\"", name));
    }
    const std::string sheet = StyleSheet(bare.substr(0, slash));
    if (!FindAsset(sheet)) user.Reject(fmt::format("there is no style sheet {}", sheet));
    user.Reject(fmt::format("{} has no {} \"{}{}\"", sheet, constant ? "constant" : "style", constant ? "$" : "",
                            bare.substr(slash + 1)));
  }

  static constexpr std::string_view kDirectives[] = {"model", "template", "with", "style", "params", "at", "preload"};

  Templates& library;
  std::string_view whole;
  Trace* trace;
  int depth;
  Arguments arguments;
  std::optional<Value> fileRoot;  // of the file whose nodes this lays
};

void Read(const Value& value, TemplateName& out) {
  const std::string& path = value.Text();
  bool exists = false;
  try {
    exists = Templates::Exists(path);
  } catch (const EngineError& error) {
    value.Reject(error.what());
  }
  if (!exists) value.Reject(fmt::format("there is no template \"{}\"", path));
  out.assign(path);
}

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

std::string Templates::TemplatesOfScene(const std::string& scene) {
  std::vector<std::string> files;
  const std::function<void(const Value&)> visit = [&](const Value& node) {
    if (!node.IsObject()) return;
    const auto named = node.Find("template");
    for (const Json& path : named ? named->Raw() : Json()) {
      if (path.is_string() && !Contains(files, TemplateFile(path))) files.push_back(TemplateFile(path));
    }
    const auto children = node.Find("children");
    if (children && children->IsObject()) {
      for (const auto& [name, child] : children->Members()) visit(child);
    }
  };
  visit(Source(SceneFile(scene)).Root());
  return fmt::format("{}", fmt::join(files, ", "));
}

Document Templates::Resolve(const Document& node) {
  Json tree;
  Resolver(*this, node.Name()).ApplyRoot(tree, node.Root());
  // Resolving again, with a trace, is cheaper than keeping one for every tree that has no error.
  auto origin = [library = std::weak_ptr<Templates*>(self), node](const std::string& pointer, Document::Asked asked) {
    const auto alive = library.lock();
    if (!alive) return std::optional<std::string>();
    Trace trace;
    Json again;
    Resolver(**alive, node.Name(), &trace).ApplyRoot(again, node.Root());
    switch (asked) {
      case Document::Asked::Writer:
        return trace.Find(pointer);
      case Document::Asked::Layers:
        return trace.Layers(pointer);
      case Document::Asked::Remover:
        return trace.Remover(pointer);
    }
    return std::optional<std::string>();
  };
  return {std::move(tree), node.Root().Where(), origin};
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
    for (const auto& [name, style] : Source(StyleSheet(sheet)).Root().Members()) {
      const bool constant = name.starts_with('$');
      all.emplace(constant ? fmt::format("${}/{}", sheet, name.substr(1)) : fmt::format("{}/{}", sheet, name), style);
    }
  }
  return styles.emplace(std::move(all));
}

}  // namespace engine
