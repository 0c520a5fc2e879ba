/*
 * Lists the guns' skins and the patterns they are painted with. A Pattern is a function from a
 * place on the gun's side, in millimetres, to a colour; those here build on Clouds for irregular
 * shapes and on Saw and Line for repeats, and some take another pattern as their ground. Settings
 * are captured by value, so a pattern outlives the call that made it. SkinTexture in
 * SkinLayout.cpp calls them to fill the three views.
 */
#include "objects/Skins.h"

namespace forge {
namespace {

// The weights add up to 1, which keeps the sum within Noise's own range. seed picks another layer
// of the noise, so that two uses at the same place do not line up.
float Clouds(Vec2 place, Vec2 size, float seed = 0) {
  const Vec3 at(place / size, seed * 7.3F);
  return Noise(at) * 0.72F + Noise(at * 2.7F + 11.0F) * 0.28F;
}

// 1 within `width` of the middle, 0 beyond.
float Line(float offset, float width) { return Ramp(width * 1.25F, width * 0.75F, std::abs(offset)); }
// From -0.5 to 0.5 and over again.
float Saw(float value) { return glm::fract(value) - 0.5F; }

Pattern Plain(std::uint32_t rgb) {
  return [=](Vec2 p) { return Shade(Hex(rgb), 0.92F + 0.16F * Clouds(p, {120, 30})); };
}

Pattern Wood(std::uint32_t light, std::uint32_t dark) {
  return [=](Vec2 p) {
    // Twice the distance from the saw's middle runs from 0 to 1 and back over 22 millimetres of
    // height; the clouds bend these rings.
    const float rings = std::abs(Saw(p.y / 22 + Clouds(p, {210, 45}) * 2.6F)) * 2;
    return Lerp(Hex(light), Hex(dark), rings * rings * 0.55F + Clouds(p, {160, 7}, 1) * 0.5F - 0.1F);
  };
}

Pattern Camouflage(std::vector<std::uint32_t> colours, Vec2 size = {58, 30}) {
  return [=](Vec2 p) {
    Color color = Hex(colours[0]);
    for (std::size_t i = 1; i < colours.size(); ++i)
      color = Lerp(color, Hex(colours[i]), Ramp(0, 0.025F, Clouds(p, size, float(i)) - 0.5F - 0.035F * float(i)));
    return color;
  };
}

Pattern Pixelated(Pattern pattern) {
  // Gives a whole 12.5 square the colour of its corner: 30 becomes 25.
  return [=](Vec2 p) { return pattern(glm::floor(p / 12.5F) * 12.5F); };
}

Pattern Chevrons(Pattern ground, Color stripe, float period, float width) {
  // The stripe bends at height 85. width is a share of the period on either side: 0.1 of 62 makes
  // a stripe about 12.4 wide.
  return [=](Vec2 p) { return Lerp(ground(p), stripe, Line(Saw((p.x + std::abs(p.y - 85)) / period), width)); };
}

Pattern Tiger() {
  return [](Vec2 p) {
    const float stripe = Saw((p.x + p.y * 0.45F) / 46 + Clouds(p, {70, 34}) * 1.2F);
    const Color coat = Lerp(Hex(0xffdca0), Hex(0xff8614), Ramp(-10, 80, p.y));
    return Lerp(coat, Hex(0x1c1618), Line(stripe, 0.02F + 0.4F * Ramp(0.25F, 0.9F, Clouds(p, {30, 55}, 2))));
  };
}

Pattern Veined(Pattern ground, Color vein, float size, float width) {
  return [=](Vec2 p) { return Lerp(ground(p), vein, Line(Clouds(p, {size, size * 0.6F}, 3) - 0.5F, width)); };
}

Pattern Fade(std::uint32_t back, std::uint32_t front, float period) {
  // front lies where x + y is a multiple of the period and back halfway between, so the fade
  // repeats without a hard edge.
  return [=](Vec2 p) { return Lerp(Hex(back), Hex(front), std::abs(Saw((p.x + p.y) / period)) * 2); };
}

Pattern Flames(float root, float height) {
  return [=](Vec2 p) {
    // Heat falls by 1 for each height above root, and the clouds push tongues of flame up past it;
    // at 0 and below the dark ground shows.
    const float heat = (root - p.y) / height + 1.7F * Clouds({p.x + p.y * 0.9F, p.y}, {26, 80}) - 0.15F;
    const Color fire = Lerp(Lerp(Hex(0xd81e10), Hex(0xff7a14), heat * 2.2F), Hex(0xffdc48), heat * 1.3F - 0.6F);
    return Lerp(Hex(0x33222a), Glowing(fire, 0.55F), Ramp(0, 0.06F, heat));
  };
}

Pattern Scrolls(Pattern ground, std::uint32_t inlay) {
  return [=](Vec2 p) {
    // Alternate columns are shifted by half a cell. The angle's jump at half a turn is one whole
    // period of Saw, so the spiral crosses it unbroken.
    const Vec2 cell(Saw(p.x / 58), Saw(p.y / 58 + std::floor(p.x / 58) / 2));
    const float radius = glm::length(cell), coil = Saw(radius * 4 + std::atan2(cell.y, cell.x) / (2 * kPi));
    return Lerp(ground(p), Hex(inlay), Line(coil, 0.15F) * Ramp(0.52F, 0.44F, radius));
  };
}

Pattern Scales(Color rim, std::uint32_t middle) {
  return [=](Vec2 p) {
    // Two slanting coordinates cut the surface into diamonds; the larger distance from the middle
    // nears 0.5 at a diamond's edge, where the rim is.
    const Vec2 cell(Saw((p.x + p.y * 1.5F) / 42), Saw((p.x - p.y * 1.5F) / 42));
    const Color scale = Shade(Hex(middle), 0.55F + Ramp(0.3F, 0.7F, Clouds(p, {70, 60})));
    return Lerp(scale, rim, Ramp(0.38F, 0.46F, std::max(std::abs(cell.x), std::abs(cell.y))));
  };
}

Pattern Nebula() {
  return [](Vec2 p) {
    Color sky = Lerp(Hex(0x2a1c78), Hex(0xd040c8), Ramp(0.42F, 0.8F, Clouds(p, {110, 60})));
    sky = Lerp(sky, Hex(0x2cb8f0), Ramp(0.52F, 0.85F, Clouds(p, {130, 50}, 4)));
    return Lerp(Glowing(sky, 0.35F), Glowing(kWhite), Ramp(0.86F, 0.93F, Noise({p / 5.0F, 0})));
  };
}

}  // namespace

std::vector<GunSkin> GunSkins() {
  const Pattern black = Plain(0x4e5461), blued = Plain(0x727e90), gold = Fade(0xffdc5c, 0xeba41e, 260);
  const Color gilt = Hex(0xf5bf3a), pink = Glowing(Hex(0xff3fc0)), cyan = Glowing(Hex(0x30e8ff));
  const Color acid = Glowing(Hex(0x9cff2e), 0.7F);
  const Pattern desert = Camouflage({0xdcc08c, 0xb48c58, 0xf0e2bc, 0x7c5a3a});
  const Pattern woodland = Camouflage({0x72854a, 0x44582e, 0x9a8456, 0x262a20});
  const Pattern jungle = Camouflage({0x4f9a3c, 0x23602e, 0xa8c850, 0x14281a}, {90, 15});
  const Pattern winter = Camouflage({0xf4f8fc, 0xb8c8d8, 0xdce8f4, 0x66788c});
  const Pattern urban = Pixelated(Camouflage({0x9aa6b4, 0x5a6678, 0xe0e6ec, 0x2a303c}));
  const Pattern dune = Camouflage({0xe8bc78, 0xc8843c, 0xf8e4b4, 0x96552a}, {150, 20});
  const Pattern ice = Veined(Fade(0x38a4ec, 0xbcf0ff, 300), Glowing(kWhite, 0.4F), 60, 0.022F);
  const Pattern hazard = Chevrons(Plain(0xffc81e), Hex(0x202126), 64, 0.25F);
  const Pattern crimson = Fade(0xe82430, 0x9c1020, 420), scales = Scales(acid, 0x1f5c30);
  // A row gives gun, skin, three patterns and up to two colours; those left out keep GunSkin's
  // defaults. A gun sold in a pack needs a standard row, which Guns in Packs.cpp asks for by name.
  return {
      {"mp5", "standard", black, blued, Plain(0x5c6574)},
      {"mp5", "desert", desert, desert, Plain(0x9a7c50), Hex(0x50483e)},
      {"mp5", "neon", Chevrons(Plain(0x34206a), pink, 62, 0.1F), Chevrons(Plain(0x262058), cyan, 110, 0.07F),
       Fade(0xff3fc0, 0x30c8ff, 300), Hex(0x3a3070), cyan},
      {"mp5", "hazard", hazard, Plain(0xffc020), hazard, Hex(0x30323a), Hex(0xe83420)},
      {"benelli", "standard", black, Plain(0x8e99a8), blued},
      {"benelli", "crimson", Chevrons(crimson, Hex(0x22181c), 120, 0.09F), crimson, crimson, Hex(0x30303a)},
      {"benelli", "gold", gold, gold, gold, Hex(0xd89a22), Hex(0xfff0a0)},
      {"benelli", "woodland", woodland, woodland, Plain(0x55653a)},
      {"m416", "standard", Plain(0xb89c6c), blued, Plain(0xa08860)},
      {"m416", "glacier", ice, ice, Plain(0xe4f6ff), Hex(0x4a76a4), cyan},
      {"m416", "tiger", Tiger(), Tiger(), black, Hex(0x30303a), gilt},
      {"ak47", "standard", Wood(0xcc7634, 0x7e3a1a), blued, Plain(0x5c6574)},
      {"ak47", "jungle", jungle, Plain(0x4a5c3c), jungle},
      {"ak47", "inferno", Flames(50, 65), Flames(45, 60), Flames(-70, 110), Hex(0x3a2c30), Glowing(Hex(0xff7a14))},
      {"ak47_gold", "standard", Wood(0x8c3020, 0x401410), Scrolls(gold, 0xb87410), gold, gilt, Hex(0xfff0a0)},
      {"kar98k", "standard", Wood(0xb47a44, 0x69401f), blued, blued},
      {"kar98k", "winter", winter, Plain(0xc4d0dc), winter, Hex(0x66748a)},
      {"kar98k", "royal", Scrolls(Plain(0x2440b0), 0xffd050), gold, gold, Hex(0xc89428), Hex(0xfff0a0)},
      {"kar98k", "ebony", Veined(Wood(0x3e3638, 0x1c181c), Hex(0xd8dce4), 150, 0.012F), Plain(0xd0d8e0), black,
       Hex(0xa8b2c0), gilt},
      {"svd", "standard", Wood(0xb8562c, 0x6a2a16), blued, Plain(0x5c6574)},
      {"svd", "urban", urban, urban, black},
      {"svd", "venom", scales, Plain(0x4a2c74), scales, Hex(0x302a44), acid},
      {"m24", "standard", Plain(0x66784a), blued, black},
      {"m24", "dune", dune, Plain(0xb89460), dune, Hex(0x5c4e40)},
      {"m24", "nebula", Nebula(), Nebula(), Nebula(), Hex(0x443c80), cyan},
      {"pistol", "standard", Wood(0x8a5430, 0x4c2a18), Plain(0x8c96a4), black},
  };
}

}  // namespace forge
