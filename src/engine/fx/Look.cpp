/*
 * Reads the looks that effects share and works out a ribbon's points.
 */
#include "engine/fx/Look.h"

#include "engine/assets/AssetCache.h"
#include "engine/core/Fields.h"

namespace engine {

void DescribeLook(Fields& fields, EffectLook& look) {
  if (const auto name = fields.Take("texture")) look.texture = ReadTexture(*name, "Textures/Effects/");
  fields("blend", look.blend)("lit", look.lit).Check(look.blend != Blend::Opaque, "an effect cannot be opaque");
}

void RibbonLook::Describe(Fields& fields) {
  DescribeLook(fields, look);
  fields("width", width)("widening", widening)("color", color);
}

RibbonPoint RibbonLook::At(Vec3 position, float along, Vec3 eye) const {
  // With a width of 0.1 and a widening of 0.1, a point 20 metres from the eye is 0.1 * (1 + 2) =
  // 0.3 wide.
  return {position, width.At(along).x * (1 + widening * Distance(position, eye)), ColorAt(color, along), along};
}

}  // namespace engine
