#pragma once

#include <array>
#include <map>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Document.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

// Reads JSON into plain types. A record or component lists its fields once:
//   void Describe(Fields& fields) { fields("speed", speed)("target", target).Required("id", id); }
// A field that the file leaves out, or gives as null, keeps its default; a key that nothing describes is an error.
// Another type joins in by an overload of Read in its own namespace.
namespace engine {

void Read(const Value& value, bool& out);
void Read(const Value& value, int& out);
void Read(const Value& value, float& out);
void Read(const Value& value, std::string& out);
// [x, y, z], {"x": …} or one number for all.
void Read(const Value& value, Vec2& out);
void Read(const Value& value, Vec3& out);
void Read(const Value& value, Vec4& out);
// Euler angles, or [x, y, z, w].
void Read(const Value& value, Quat& out);
// "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a] or {"r": …}.
void Read(const Value& value, Color& out);

int ReadEnum(const Value& value, const EnumNames& names);

// A field that an animation can drive.
using FieldPointer = std::variant<std::monostate, bool*, float*, Vec2*, Vec3*, Vec4*, Color*>;

// Told of a field that a record's node leaves out or gives as null, which keeps its default. Nothing is done, unless a
// type says otherwise by an overload in its own namespace, as a reference does to remember who left it empty.
template <class T>
void LeftOut(const Value& /*node*/, std::string_view /*name*/, T& /*field*/) {}

class Fields {
 public:
  template <class T>
  static void Fill(const Value& source, T& record) {
    Fields fields;
    fields.source = source;
    fields.unread = source.Members();
    record.Describe(fields);
    fields.RejectUnread();
  }

  template <class T>
  static FieldPointer Locate(T& record, std::string_view name) {
    Fields fields;
    fields.wanted = name;
    record.Describe(fields);
    return fields.located;
  }

  template <class T>
  Fields& operator()(std::string_view name, T& field) {
    if (const auto value = Take(name)) {
      Read(*value, field);
    } else if (source) {
      LeftOut(*source, name, field);
    }
    if constexpr (std::is_constructible_v<FieldPointer, T*>) {
      if (name == wanted) located = &field;
    }
    return *this;
  }

  template <class T>
  Fields& Required(std::string_view name, T& field) {
    if (source && source->At(name).IsNull()) source->At(name).Reject("a value is expected here");
    return (*this)(name, field);
  }

  // For a field that needs its own reading. Empty when absent, and while a field is only being located.
  std::optional<Value> Take(std::string_view name);
  // Throws, naming the record's place, unless the rule holds for what has been read.
  void Check(bool holds, std::string_view reason) const;
  // False while a field is only being located.
  bool IsReading() const { return source.has_value(); }
  // The file and place of the record being read, for errors found later.
  std::string Where() const { return source ? source->Where() : ""; }

 private:
  void RejectUnread() const;

  std::optional<Value> source;
  std::vector<std::pair<std::string_view, Value>> unread;
  std::string_view wanted;
  FieldPointer located;
};

template <class T>
requires requires(T& record, Fields& fields) { record.Describe(fields); }
void Read(const Value& value, T& out) { Fields::Fill(value, out); }

// By name or by number.
template <NamedEnum E>
void Read(const Value& value, E& out) {
  out = static_cast<E>(ReadEnum(value, NamesOf(out)));
}

template <class T>
void Read(const Value& value, std::optional<T>& out) {
  Read(value, out.emplace());
}

template <class T>
void Read(const Value& value, std::vector<T>& out) {
  out.clear();
  for (const Value& item : value.Items()) Read(item, out.emplace_back());
}

template <class T, std::size_t N>
void Read(const Value& value, std::array<T, N>& out) {
  const auto items = value.Items();
  if (items.size() != N) value.Reject("a list of " + std::to_string(N) + " is expected here");
  for (std::size_t i = 0; i < N; ++i) Read(items[i], out[i]);
}

template <class T, class Order>
void Read(const Value& value, std::map<std::string, T, Order>& out) {
  out.clear();
  for (const auto& [key, item] : value.Members()) Read(item, out[std::string(key)]);
}

template <class T>
T ReadAs(const Value& value) {
  T out{};
  Read(value, out);
  return out;
}

}  // namespace engine
