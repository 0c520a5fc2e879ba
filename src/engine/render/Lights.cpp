/*
 * Registers the light components and names the fields that describe each; the values live in the
 * look structs they inherit, which the renderer copies into a picture's Lighting.
 */
#include "engine/render/Lights.h"

namespace engine {

REGISTER_COMPONENT(Sun);
REGISTER_COMPONENT(Sky);
REGISTER_COMPONENT(PointLight);

void Sun::Describe(Fields& fields) {
  fields("color", color)("intensity", intensity)("shadowStrength", shadowStrength)("bounce", bounce)("rim", rim);
}

void Sky::Describe(Fields& fields) {
  fields("zenith", zenith)("horizon", horizon)("glow", glow)("disc", disc)("discSize", discSize);
  fields("cloudLight", cloudLight)("cloudShade", cloudShade)("cloudCover", cloudCover)("stars", stars);
}

void PointLight::Describe(Fields& fields) { fields("color", color)("intensity", intensity)("range", range); }

}  // namespace engine
