/*
 * Writes one PNG for each row of kSheets, with the variants of a brush side by side. Paint turns a
 * place in the image into a variant and a point of that brush's own square.
 */
#include <fmt/core.h>

#include "effects/Brushes.h"
#include "kit/Image.h"

namespace forge {
namespace {

struct Sheet {
  const char* name;
  Brush brush;
  // The height of the sheet and the width of one variant.
  int pixels;
  int variants = 1;  // side by side
};

constexpr Sheet kSheets[] = {
    {"Glow", Glow, 64},         {"Spark", Spark, 32},           {"Twinkle", Twinkle, 64},
    {"Ring", Ring, 256},        {"Bolt", Bolt, 128, 4},         {"Beam", Beam, 16},
    {"Dash", Dash, 32},         {"Chevron", Chevron, 64},       {"Cry", Cry, 128},
    {"Smoke", Smoke, 128, 4},   {"Flame", Flame, 128, 4},       {"Blast", Blast, 128, 4},
    {"Jet", Jet, 64, 4},        {"Fireball", Fireball, 128, 4}, {"Drop", Drop, 32},
    {"Splash", Splash, 128, 4}, {"Pool", Pool, 128, 4},         {"Chip", Chip, 32, 4},
    {"Hole", Hole, 64, 4},      {"Scorch", Scorch, 128},
};

Image Paint(const Sheet& sheet) {
  return Image({sheet.pixels * sheet.variants, sheet.pixels}, [&](Vec2 uv) {
    // The whole part picks the variant and the fraction the place in it: with four variants, 0.6
    // gives 2.4, so variant 2 at x = -0.2.
    const float across = uv.x * float(sheet.variants);
    // The flip of y puts uv.y = 0 at the top.
    return sheet.brush({glm::fract(across) * 2 - 1, 1 - uv.y * 2}, int(across));
  });
}

void PaintAll(const Path& folder) {
  for (const Sheet& sheet : kSheets)
    WritePng(folder / fmt::format("Textures/Effects/{}.png", sheet.name), Paint(sheet));
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) { return forge::RunWorkshop(argc, argv, forge::PaintAll); }
