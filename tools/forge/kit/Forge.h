#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/core/Parallel.h"

namespace forge {

using namespace engine;

// The body of a workshop's main(): hands `make` the folder named on the command line, and reports a failure in one
// line.
int RunWorkshop(int argc, char** argv, const std::function<void(const Path& folder)>& make);

// 0 at `from`, 1 at `to` and eased in between; `to` may be the smaller.
float Ramp(float from, float to, float value);

// Smooth, 0..1, with features about one unit wide.
float Noise(Vec3 point);

constexpr Color Hex(std::uint32_t rgb) { return Color::Hex(rgb); }
// Darker below 1, lighter above; the glow stays.
constexpr Color Shade(Color color, float k) { return {color.r * k, color.g * k, color.b * k, color.a}; }
constexpr Color Glowing(Color color, float glow = 1) { return color.WithAlpha(1 - glow); }
Vec3 ToLinear(Color color);
Color FromLinear(Vec3 light, float alpha = 1);

}  // namespace forge
