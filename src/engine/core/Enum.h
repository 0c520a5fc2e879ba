#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` whose values know their names, so that data files can use either. Values may be given as
// plain numbers: NAMED_ENUM(PropType, None = 0, Grenade = 3001, Electric);
#define NAMED_ENUM(Name, ...)                           \
  enum class Name { __VA_ARGS__ };                      \
  [[maybe_unused]] inline const auto& NamesOf(Name) {   \
    static const engine::EnumNames names(#__VA_ARGS__); \
    return names;                                       \
  }                                                     \
  static_assert(true)

namespace engine {

class EnumNames {
 public:
  explicit EnumNames(std::string_view declaration);

  std::optional<int> Find(std::string_view name) const;
  bool Has(int value) const;
  // The number as text when the value has no name.
  std::string Name(int value) const;
  std::string List() const;

 private:
  std::vector<std::pair<std::string, int>> entries;
};

template <class E>
concept NamedEnum = requires(E value) {
  NamesOf(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
  return NamesOf(value).Name(static_cast<int>(value));
}

}  // namespace engine
