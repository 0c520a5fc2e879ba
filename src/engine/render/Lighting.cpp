/*
 * Turns one fixed light direction by the viewer's rotation, so the light keeps its angle however
 * the camera turns.
 */
#include "engine/render/Lighting.h"

namespace engine {

Lighting StudioLighting(Quat viewRotation) {
  return {.air = {.ambient = Color::Hex(0x98A3BC)},
          .sun = {.color = Color::Hex(0xFFF0DC), .intensity = 0.95F, .shadowStrength = 0, .rim = Color::Hex(0x9CB8E0)},
          .toSun = viewRotation * Normalized({-0.55F, 0.62F, -0.56F})};
}

}  // namespace engine
