#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

class Value;

// Parsed JSON with the name by which errors call it. Copies share the content.
class Document {
 public:
  // For a document that was put together from others, tells where the value at a JSON pointer was written; asked for
  // its layers, every node that was laid over the object there; or, asked for its remover, where a null that took the
  // value out was written.
  enum class Asked { Writer, Layers, Remover };
  using Origin = std::function<std::optional<std::string>(const std::string& pointer, Asked asked)>;

  Document(Json json, std::string name, Origin origin = nullptr);

  // All throw on bad syntax and on a key that stands twice in one object.
  static Document Parse(std::string_view text, std::string name);
  static Document FromAsset(const std::string& name);

  Value Root() const;
  const std::string& Name() const;

 private:
  friend class Value;
  struct Content;

  std::shared_ptr<const Content> content;
};

// A place in a document, valid while the document lives. Asked for what it is not, it throws with file and path.
class Value {
 public:
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool Bool() const;
  int Int() const;
  double Number() const;
  const std::string& Text() const;
  std::vector<Value> Items() const;
  std::vector<std::pair<std::string_view, Value>> Members() const;  // in the file's order
  std::optional<Value> Find(std::string_view key) const;
  Value At(std::string_view key) const;
  const Json& Raw() const { return *json; }

  // The file and path of this value, or of the one at `deeper`, a JSON pointer below it.
  std::string Where(std::string_view deeper = "") const;
  [[noreturn]] void Reject(std::string_view reason) const;
  // For an error about what the object that this node describes lacks: the places of all the nodes that made it, such
  // as a template and the styles that it takes in.
  std::string MadeBy() const;

 private:
  friend class Document;

  Value(const Document::Content* document, const Json* json) : document(document), json(json) {}
  void Expect(bool holds, std::string_view kind) const;

  const Document::Content* document;
  const Json* json;
};

// The JSON pointer of `wanted` within `from`, unescaped; searched for, so only for reporting an error.
std::optional<std::string> PointerTo(const Json& from, const Json* wanted);

}  // namespace engine
