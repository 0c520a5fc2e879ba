/*
 * Cuts a mangled type name down to the bare class name.
 */
#include "engine/core/Error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
  const std::string name = plain ? plain.get() : type.name();
  // Searching back from the first '<' skips scopes inside template arguments: a::B<c::D> gives
  // B<c::D>.
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
