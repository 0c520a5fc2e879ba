#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/core.h>

namespace engine {

// A dead handle, a missing key, a broken file. The message is one line that says what and where.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw EngineError(fmt::format(format, std::forward<Args>(args)...));
}

// The name of a class without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

// The entry of a map that must have it; `what` names the kind of entry in the error.
template <class Map, class Key>
auto& Lookup(Map& map, const Key& key, std::string_view what) {
  const auto entry = map.find(key);
  if (entry == map.end()) Fail("no {} \"{}\"", what, key);
  return entry->second;
}

}  // namespace engine
