#pragma once

#include "engine/assets/Texture.h"
#include "engine/core/Enum.h"

namespace engine {

class Fields;

NAMED_ENUM(Blend, Opaque, Transparent, Additive);

// How a surface looks. A plain value: each renderer has its own copies.
struct Material {
  void Describe(Fields& fields);

  Color tint = kWhite;  // multiplies vertex colours and texture
  TexturePtr texture;
  float shine = 0;  // 0..1, a highlight
  float metal = 0;  // 0..1, mirrors sky and ground in the tint's colour: gold
  float glow = 0;   // 0..1; at 1 the surface is unlit
  Blend blend = Blend::Opaque;
  bool twoSided = false;
};

}  // namespace engine
