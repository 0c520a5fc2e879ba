/*
 * Holds what the workshops share: the frame of main(), easing, value noise, and conversion between
 * sRGB colours and linear light.
 */
#include "kit/Forge.h"

#include <utility>

#include "engine/core/Error.h"

namespace forge {
namespace {

// Negative coordinates wrap to unsigned, which the hash takes as well as any. Its top 24 bits fit
// a float exactly, so the result stays below 1.
float LatticeValue(glm::ivec3 point) {
  const glm::uvec3 cell(point);
  std::uint32_t hash = cell.x * 0x8da6b343U + cell.y * 0xd8163841U + cell.z * 0xcb1ab31fU;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6dU;
  hash = (hash ^ hash >> 12) * 0x297a2d39U;
  return float(hash >> 8) / float(1 << 24);
}

float Decode(float v) { return v <= 0.04045F ? v / 12.92F : std::pow((v + 0.055F) / 1.055F, 2.4F); }

float Encode(float v) { return v <= 0.0031308F ? v * 12.92F : 1.055F * std::pow(v, 1 / 2.4F) - 0.055F; }

}  // namespace

int RunWorkshop(int argc, char** argv, const std::function<void(const Path&)>& make) {
  try {
    if (argc < 2) Fail("name the folder to write into");
    make(argv[1]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", Path(argv[0]).filename().string(), error.what());
    return 1;
  }
}

float Ramp(float from, float to, float value) {
  // The ends must differ. Ramp(10, 0, 2.5) has t = 0.75 and gives 0.84375.
  const float t = Clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

float Noise(Vec3 point) {
  // Floor comes first because the conversion to int cuts towards zero, which would merge the cells
  // on both sides of 0.
  const glm::ivec3 cell(glm::floor(point));
  const Vec3 t = glm::smoothstep(kZero, kOne, glm::fract(point));
  const auto row = [&](int y, int z) {
    return Lerp(LatticeValue(cell + glm::ivec3(0, y, z)), LatticeValue(cell + glm::ivec3(1, y, z)), t.x);
  };
  return Lerp(Lerp(row(0, 0), row(1, 0), t.y), Lerp(row(0, 1), row(1, 1), t.y), t.z);
}

Vec3 ToLinear(Color color) { return {Decode(color.r), Decode(color.g), Decode(color.b)}; }

Color FromLinear(Vec3 light, float alpha) { return {Encode(light.r), Encode(light.g), Encode(light.b), alpha}; }

}  // namespace forge
