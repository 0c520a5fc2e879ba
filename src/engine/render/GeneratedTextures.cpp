/*
 * Computes the cloud and blob textures from arithmetic alone. MakeCloudNoise sums octaves of
 * lattice noise, each finer and weaker than the one before, into one density field and derives
 * both of its channels from that.
 */
#include "engine/render/GeneratedTextures.h"

namespace engine {
namespace {

constexpr int kSide = 512;
constexpr int kLargestCells = 5;  // across the texture
constexpr int kOctaves = 5;
constexpr float kRoughness = 0.45F;
constexpr int kLightStep = 9;  // texels towards the light
constexpr float kContrast = 2.0F;
constexpr float kRelief = 1.3F;

// In -0.5..0.5, the same on every run.
float Lattice(int x, int y, int cells) {
  // The modulo makes column `cells` equal to column 0, and rows likewise, so opposite edges of the
  // texture meet.
  std::uint32_t hash = std::uint32_t(x % cells) * 0x9E3779B1U + std::uint32_t(y % cells) * 0x85EBCA77U + cells;
  for (int round = 0; round < 2; ++round) hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
  return float(hash >> 16) / 65536 - 0.5F;
}

void AddOctave(std::vector<float>& density, int cells, float weight) {
  const auto locate = [cells](int texel) {
    const float place = float(texel * cells) / kSide;
    return std::pair(int(place), glm::smoothstep(0.0F, 1.0F, glm::fract(place)));
  };
  std::vector<float> row(cells + 1);
  for (int y = 0; y < kSide; ++y) {
    const auto [cellY, partY] = locate(y);
    // Blends the lattice rows around y once, which leaves one blend per texel. With 5 cells, y =
    // 256 lies at 2.5, halfway between rows 2 and 3.
    for (int x = 0; x <= cells; ++x) row[x] = Lerp(Lattice(x, cellY, cells), Lattice(x, cellY + 1, cells), partY);
    for (int x = 0; x < kSide; ++x) {
      const auto [cellX, partX] = locate(x);
      density[y * kSide + x] += Lerp(row[cellX], row[cellX + 1], partX) * weight;
    }
  }
}

}  // namespace

TexturePtr MakeCloudNoise() {
  std::vector<float> density(kSide * kSide);
  float weight = kContrast * (1 - kRoughness);
  // The octaves have 5, 11, 22, 43 and 84 cells. Their weights start at 1.1 and add up to just
  // under kContrast.
  for (int octave = 0; octave < kOctaves; ++octave, weight *= kRoughness)
    AddOctave(density, (kLargestCells << octave) + octave, weight);

  const auto byte = [](float value) { return std::uint8_t(Clamp01(value + 0.5F) * 255); };
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < kSide * kSide; ++i) {
    // Where the density falls off towards the light, green rises above its middle value of 127.
    const float towardsLight = density[(i + kLightStep * (kSide + 1)) % density.size()];
    pixels.insert(pixels.end(), {byte(density[i]), byte((density[i] - towardsLight) * kRelief), 0, 255});
  }
  return std::make_shared<Texture>(Size(kSide), Texture::Format::Rgba, std::move(pixels));
}

TexturePtr MakeBlob() {
  constexpr int kBlobSide = 64;
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < kBlobSide * kBlobSide; ++i) {
    // At least 1 along the border, where alpha has already reached 0, so the blob shows no square
    // edge.
    const float outward = glm::length(Vec2(i % kBlobSide, i / kBlobSide) / ((kBlobSide - 1) / 2.0F) - 1.0F);
    pixels.insert(pixels.end(), {255, 255, 255, std::uint8_t(255 * (1 - glm::smoothstep(0.25F, 0.95F, outward)))});
  }
  return std::make_shared<Texture>(Size(kBlobSide), Texture::Format::Rgba, std::move(pixels));
}

}  // namespace engine
