#pragma once

#include "kit/Forge.h"

// Each brush colours a point of a square that runs from -1 to 1, y up. The variant picks one of several like pictures.
// Most are white or grey, for an effect to tint.
namespace forge {

using Brush = Color (*)(Vec2 point, int variant);

// Light
Color Glow(Vec2 point, int variant);
Color Spark(Vec2 point, int variant);
Color Twinkle(Vec2 point, int variant);
Color Ring(Vec2 point, int variant);
Color Bolt(Vec2 point, int variant);
Color Beam(Vec2 point, int variant);
Color Dash(Vec2 point, int variant);
Color Chevron(Vec2 point, int variant);
Color Cry(Vec2 point, int variant);

// Fire and smoke
Color Smoke(Vec2 point, int variant);
Color Fireball(Vec2 point, int variant);
Color Flame(Vec2 point, int variant);
Color Blast(Vec2 point, int variant);
Color Jet(Vec2 point, int variant);

// Matter
Color Drop(Vec2 point, int variant);
Color Splash(Vec2 point, int variant);
Color Pool(Vec2 point, int variant);
Color Chip(Vec2 point, int variant);
Color Hole(Vec2 point, int variant);
Color Scorch(Vec2 point, int variant);

// 1 inside a shape, given the signed distance to its edge.
inline float Inside(float distance, float softness = 0.03F) { return Ramp(softness, -softness, distance); }
inline Color Grey(float shade, float alpha) { return {shade, shade, shade, alpha}; }
// 0..1, changing smoothly with the direction of the point.
inline float Around(Vec2 point, float frequency, int variant) {
  return Noise(Vec3(Vec2(Normalized(Vec3(point, 0))) * frequency + 17.0F, float(variant) * 5));
}

}  // namespace forge
