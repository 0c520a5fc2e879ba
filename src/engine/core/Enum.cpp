/*
 * Turns the text of an enum's declaration into pairs of name and value, and looks them up in both
 * directions by walking the list in declared order.
 */
#include "engine/core/Enum.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace engine {

EnumNames::EnumNames(std::string_view declaration) {
  // Counts as the language does: "A, B = 5, C" gives 0, 5 and 6.
  int next = 0;
  for (const std::string& entry : Split(declaration, ',')) {
    const std::vector<std::string> sides = Split(entry, '=');
    // Passes over an empty entry, such as a trailing comma leaves, without using up a number.
    if (Trim(sides[0]).empty()) continue;
    if (sides.size() > 1) next = ToInt(sides[1]);
    entries.emplace_back(Trim(sides[0]), next++);
  }
}

std::optional<int> EnumNames::Find(std::string_view name) const {
  for (const auto& [known, value] : entries) {
    if (known == name) return value;
  }
  return std::nullopt;
}

bool EnumNames::Has(int value) const {
  return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.second == value; });
}

std::string EnumNames::Name(int value) const {
  // When two names share a value, the one declared first is given. A value without a name comes
  // back as its digits.
  for (const auto& [name, known] : entries) {
    if (known == value) return name;
  }
  return std::to_string(value);
}

std::string EnumNames::List() const {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const auto& entry : entries) names.push_back(entry.first);
  return Join(names, ", ");
}

}  // namespace engine
