/*
 * Hands each field of a material to a Fields object under its name; a new field needs its entry
 * here.
 */
#include "engine/assets/Material.h"

#include "engine/core/Fields.h"

namespace engine {

void Material::Describe(Fields& fields) {
  fields("tint", tint)("texture", texture)("shine", shine)("metal", metal)("glow", glow)("blend", blend)("twoSided",
                                                                                                         twoSided);
}

}  // namespace engine
