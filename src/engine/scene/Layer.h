#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Value;

// A named group of objects that rays and cameras can take or leave. Naming one makes it; there can be 32.
class Layer {
 public:
  Layer() = default;  // "Default"
  explicit Layer(std::string_view name);

  int Index() const { return index; }
  const std::string& Name() const;
  bool operator==(const Layer&) const = default;
  bool operator==(std::string_view name) const { return Name() == name; }

 private:
  int index = 0;
};

struct LayerMask {
  std::uint32_t bits = ~0U;

  static LayerMask Only(std::initializer_list<std::string_view> names);
  static LayerMask Except(std::initializer_list<std::string_view> names) { return {~Only(names).bits}; }

  bool Has(Layer layer) const { return (bits >> layer.Index() & 1) != 0; }
};

void Read(const Value& value, Layer& out);
// ["Zombie", "Default"] or {"except": ["Player"]}.
void Read(const Value& value, LayerMask& out);

}  // namespace engine
