/*
 * Parses JSON strictly and hands it out as Values, light pairs of pointers into the shared
 * content. The typed getters check the kind first and, on a mismatch, go through Expect and Reject
 * to an error that names the place. That place is not stored in a Value: PointerTo searches the
 * tree for the node's address. If the document has an Origin, it is asked first where that pointer
 * was written, and the document's own name and path are the fallback.
 */
#include "engine/core/Document.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace engine {

struct Document::Content {
  Json json;
  std::string name;
  Origin origin;
};

namespace {

// Deeper than any real file, and shallow enough for the recursion that walks one.
constexpr std::size_t kDeepestNesting = 200;

// Builds the tree as the library would, but refuses a repeated key, which would silently hide its twin.
class StrictReader : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  StrictReader(Json& json, std::string_view name) : json_sax_dom_parser(json), name(name) {}

  bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
  bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
  bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }
  bool key(std::string& key) {
    // The parser reports a key only inside an open object, so there is a list at the back.
    if (Contains(keys.back(), key)) Fail("{}: \"{}\" stands twice in one object", name, key);
    keys.back().push_back(key);
    return json_sax_dom_parser::key(key);
  }

 private:
  bool Enter() {
    // Tested before the push, so 200 levels may be open at once and the next one fails.
    if (keys.size() == kDeepestNesting) Fail("{}: nested too deeply", name);
    keys.emplace_back();
    return true;
  }
  bool Leave() {
    keys.pop_back();
    return true;
  }

  std::string_view name;
  // One list per open object or array, the innermost last. Arrays get an empty one, so that Enter
  // and Leave stay in step.
  std::vector<std::vector<std::string>> keys;
};

// A pointer as errors show it: without the leading slash, nor the "children" between objects.
std::string Shown(std::string_view pointer) {
  // "/children/Door/children/Lock/speed" becomes "Door/Lock/speed".
  std::string shown;
  for (const std::string& key : Split(pointer, '/')) {
    if (!key.empty() && key != "children") shown += (shown.empty() ? "" : "/") + key;
  }
  return shown;
}

}  // namespace

// Paths are searched for only when there is an error to report, so reading pays nothing for them.
std::optional<std::string> PointerTo(const Json& from, const Json* wanted) {
  // Compares addresses, not contents, so an equal value elsewhere is not mistaken for the wanted
  // one. A copied node would not be found.
  if (&from == wanted) return "";
  if (!from.is_structured()) return std::nullopt;
  // In a list the key is the index as text, which gives pointers such as "/waves/2/count".
  for (const auto& [key, child] : from.items()) {
    if (const auto rest = PointerTo(child, wanted)) return "/" + key + *rest;
  }
  return std::nullopt;
}

// The content sits behind a shared pointer, so the addresses that Values hold stay good when the
// Document is copied or moved.
Document::Document(Json json, std::string name, Origin origin)
    : content(std::make_shared<Content>(Content{std::move(json), std::move(name), std::move(origin)})) {}

Document Document::Parse(std::string_view text, std::string name) {
  Json json;
  try {
    StrictReader reader(json, name);
    Json::sax_parse(text, &reader);
  } catch (const Json::exception& error) {
    const std::string_view reason = error.what();
    // Cuts off the library's tag: "[json.exception.parse_error.101] parse error at..." is shown
    // from "parse error" on.
    Fail("{}: {}", name, reason.substr(reason.find("] ") + 2));
  }
  return {std::move(json), std::move(name)};
}

Document Document::FromAsset(const std::string& name) { return Parse(ReadAsset(name), name); }

Value Document::Root() const { return {content.get(), &content->json}; }

const std::string& Document::Name() const { return content->name; }

bool Value::IsNull() const { return json->is_null(); }
bool Value::IsBool() const { return json->is_boolean(); }
bool Value::IsNumber() const { return json->is_number(); }
bool Value::IsText() const { return json->is_string(); }
bool Value::IsList() const { return json->is_array(); }
bool Value::IsObject() const { return json->is_object(); }

bool Value::Bool() const {
  Expect(IsBool(), "true or false");
  return json->get<bool>();
}

int Value::Int() const {
  const double number = Number();
  // 3.0 passes as 3 and 3.5 is refused. The range is tested before the cast, which would be
  // undefined for a number that does not fit.
  Expect(number == std::floor(number) && std::abs(number) <= std::numeric_limits<int>::max(), "a whole number");
  return int(number);
}

double Value::Number() const {
  // Bounded by float although it returns a double, so that a field stored as float cannot
  // overflow. The kind is tested first, as get would throw the library's own error on a text.
  Expect(IsNumber() && std::abs(json->get<double>()) <= std::numeric_limits<float>::max(), "a number");
  return json->get<double>();
}

const std::string& Value::Text() const {
  Expect(IsText(), "a text");
  // Refers to the string inside the document, so it must not be kept longer than the document.
  return json->get_ref<const std::string&>();
}

std::vector<Value> Value::Items() const {
  Expect(IsList(), "a list");
  std::vector<Value> items;
  items.reserve(json->size());
  for (const Json& item : *json) items.push_back({document, &item});
  return items;
}

std::vector<std::pair<std::string_view, Value>> Value::Members() const {
  Expect(IsObject(), "an object");
  std::vector<std::pair<std::string_view, Value>> members;
  members.reserve(json->size());
  // The keys are returned as views, so the loop binds to the stored pairs and not to copies.
  for (const auto& [key, item] : json->get_ref<const Json::object_t&>())
    members.emplace_back(key, Value(document, &item));
  return members;
}

// Empty means that the key is missing; a key with null still gives a Value. The search runs
// through the members one by one.
std::optional<Value> Value::Find(std::string_view key) const {
  Expect(IsObject(), "an object");
  for (const auto& [name, item] : json->get_ref<const Json::object_t&>()) {
    if (name == key) return Value(document, &item);
  }
  return std::nullopt;
}

Value Value::At(std::string_view key) const {
  const auto member = Find(key);
  if (member) return *member;
  // A null laid over it takes a value out, as a parameter given as null does to the field that it fills.
  std::optional<std::string> remover;
  if (document->origin) {
    // A missing value has no node to search for, so its pointer is built from this object's own
    // and the key.
    const std::string pointer = PointerTo(document->json, json).value_or("") + "/" + std::string(key);
    remover = document->origin(pointer, Document::Asked::Remover);
  }
  if (remover) Reject(fmt::format("\"{}\" is missing, as {} gives null for it", key, *remover));
  Reject(fmt::format("\"{}\" is missing", key));
}

std::string Value::Where(std::string_view deeper) const {
  const std::string pointer = PointerTo(document->json, json).value_or("") + std::string(deeper);
  if (document->origin) {
    if (auto written = document->origin(pointer, Document::Asked::Writer)) return std::move(*written);
  }
  // In a document named "Level", "/children/Door/speed" is shown as "Level: Door/speed", and the
  // root as "Level" alone.
  const std::string path = Shown(pointer);
  return path.empty() ? document->name : document->name + ": " + path;
}

void Value::Reject(std::string_view reason) const { Fail("{}: {}", Where(), reason); }

std::string Value::MadeBy() const {
  if (document->origin) {
    const std::string pointer = PointerTo(document->json, json).value_or("");
    if (auto layers = document->origin(pointer, Document::Asked::Layers)) return std::move(*layers);
  }
  // Without an origin, or when it knows no layers here, the object has just the one place.
  return Where();
}

void Value::Expect(bool holds, std::string_view kind) const {
  if (!holds) Reject(fmt::format("{} is expected here", kind));
}

}  // namespace engine
