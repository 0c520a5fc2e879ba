/*
 * Turns JSON values into plain types and tracks which keys of a record have been used.
 * Fields::Fill puts the members into `unread`, the record's Describe draws them out through Take,
 * and RejectUnread then fails on a key that is left. Vectors, and colours not written as text,
 * share ReadChannels.
 */
#include "engine/core/Fields.h"

#include <charconv>

#include "engine/core/Error.h"

namespace engine {
namespace {

// One channel for each letter of `names`, of which a list has to give the first `least`.
void ReadChannels(const Value& value, std::string_view names, std::size_t least, float* out) {
  // A single number sets just the first `least` channels: 0.5 for a colour gives grey, and alpha
  // stays at the caller's 1.
  if (value.IsNumber()) {
    std::fill_n(out, least, float(value.Number()));
  } else if (value.IsObject()) {
    // Channels that the object omits keep what `out` held: {"y": 2} read onto (1, 1, 1) gives (1,
    // 2, 1). The size test is needed because find would also accept "xy" as a substring.
    for (const auto& [key, item] : value.Members()) {
      const auto channel = key.size() == 1 ? names.find(key) : std::string_view::npos;
      if (channel == std::string_view::npos) value.Reject(fmt::format("there is no field \"{}\"", key));
      Read(item, out[channel]);
    }
  } else {
    const auto items = value.Items();
    if (items.size() < least || items.size() > names.size())
      value.Reject(fmt::format("{} numbers are expected", least));
    for (const Value& item : items) Read(item, *out++);
  }
}

Color ReadHex(const Value& value) {
  const std::string& text = value.Text();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  // from_chars stops at the first character that is no hex digit, so "#12345g" ends short of `end`
  // and is rejected.
  if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) value.Reject("a colour is expected here");
  // With eight digits the lowest byte is alpha: "#ff000080" gives red with 128 / 255, about 0.5.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

}  // namespace

void Read(const Value& value, bool& out) { out = value.Bool(); }
void Read(const Value& value, int& out) { out = value.Int(); }
void Read(const Value& value, float& out) { out = float(value.Number()); }
void Read(const Value& value, std::string& out) { out = value.Text(); }
void Read(const Value& value, Vec2& out) { ReadChannels(value, "xy", 2, &out[0]); }
void Read(const Value& value, Vec3& out) { ReadChannels(value, "xyz", 3, &out[0]); }
void Read(const Value& value, Vec4& out) { ReadChannels(value, "xyzw", 4, &out[0]); }

void Read(const Value& value, Quat& out) {
  // Only a list of four is a quaternion, stored x, y, z, w while the constructor takes w first.
  // Other forms are read as angles.
  if (value.IsList() && value.Items().size() == 4) {
    const auto q = ReadAs<Vec4>(value);
    out = glm::normalize(Quat(q.w, q.x, q.y, q.z));
  } else {
    out = Euler(ReadAs<Vec3>(value));
  }
}

void Read(const Value& value, Color& out) {
  if (value.IsText()) {
    out = ReadHex(value);
    return;
  }
  float c[] = {0, 0, 0, 1};
  ReadChannels(value, "rgba", 3, c);
  out = {c[0], c[1], c[2], c[3]};
}

int ReadEnum(const Value& value, const EnumNames& names) {
  const auto number = value.IsText() ? names.Find(value.Text()) : value.Int();
  if (!number || !names.Has(*number)) value.Reject(fmt::format("one of {} is expected here", names.List()));
  return *number;
}

// Removes the entry even when it is null, so that an explicit null does not count as unread later.
// A second Take of the same name finds nothing.
std::optional<Value> Fields::Take(std::string_view name) {
  const auto member = std::ranges::find(unread, name, [](const auto& entry) { return entry.first; });
  if (member == unread.end()) return std::nullopt;
  const Value value = member->second;
  unread.erase(member);
  return value.IsNull() ? std::nullopt : std::optional(value);
}

// Passes while a field is only being located, since there is no source then and the record's
// values were not just read.
void Fields::Check(bool holds, std::string_view reason) const {
  if (source && !holds) source->Reject(reason);
}

void Fields::RejectUnread() const {
  // At the key, which may have been written by another file than the record.
  if (!unread.empty()) unread.front().second.Reject("there is no such field");
}

}  // namespace engine
