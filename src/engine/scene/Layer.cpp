/*
 * Numbers layers by order of first use in one process-wide list, and turns sets of names into
 * 32-bit masks. Reading a mask registers its names too.
 */
#include "engine/scene/Layer.h"

#include <deque>

#include "engine/core/Error.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {

constexpr int kMostLayers = 32;

std::deque<std::string>& Names() {
  // Appending to a deque leaves its strings in place, so references from Name() stay valid.
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) : index(int(std::ranges::find(Names(), name) - Names().begin())) {
  // A missing name finds the end, so index is already its future slot; 32 means the list is full.
  if (index == kMostLayers) Fail("layer \"{}\" is one too many", name);
  if (index == std::ssize(Names())) Names().emplace_back(name);
}

const std::string& Layer::Name() const { return Names()[index]; }

LayerMask LayerMask::Only(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (const auto name : names) mask.bits |= 1U << Layer(name).Index();
  return mask;
}

void Read(const Value& value, Layer& out) { out = Layer(value.Text()); }

void Read(const Value& value, LayerMask& out) {
  if (value.IsObject()) {
    // If Player has index 1, excepting it clears bit 1 and gives 0xFFFFFFFD.
    out.bits = ~ReadAs<LayerMask>(value.At("except")).bits;
    return;
  }
  out.bits = 0;
  for (const Value& name : value.Items()) out.bits |= LayerMask::Only({name.Text()}).bits;
}

}  // namespace engine
