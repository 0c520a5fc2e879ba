/*
 * Photographs models and saves them as PNG sprites, each with a small JSON beside it that gives
 * its pixels per unit. Cutout frames the model, renders it and has Outlined draw the line; the
 * icon writers brighten the result before WriteSprite stores it.
 */
#include "objects/Pictures.h"

#include <fmt/format.h>

namespace forge {
namespace {

constexpr Size kWeaponIconSize{200, 80}, kSkinIconSize{200, 120};
constexpr float kLineWidth = 2.4F;  // pixels
constexpr int kSamples = 1;         // the density already smooths the edges on screen, and more would slow the build
constexpr Lighting kLighting{
    .sunStrength = 1.25F, .shadowStrength = 0.6F, .sky = Hex(0xd0d8e8), .ground = Hex(0x988c88)};

// Stamps each covered pixel's alpha at twelve points round it, in the line's colour, and lays the
// picture over the result. Taking the largest alpha keeps overlapping stamps from adding up, so
// soft edges stay soft.
Image Outlined(const Image& picture, Color line) {
  const Outline ring = Oval(Vec2(kLineWidth), 12);
  Image outlined(picture.size, line.WithAlpha(0));
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const float cover = picture.At(x, y).a;
      if (cover == 0) continue;
      for (const Vec2& offset : ring) {
        const Size place = glm::clamp(Size(Vec2(x, y) + offset + 0.5F), Size(0), picture.size - 1);
        float& alpha = outlined.At(place.x, place.y).a;
        alpha = std::max(alpha, cover);
      }
    }
  }
  outlined.Draw(picture, {});
  return outlined;
}

// Lifts dark steel off a dark panel.
Image Brightened(Image picture, float gamma) {
  for (Color& pixel : picture.pixels)
    pixel = {std::pow(pixel.r, gamma), std::pow(pixel.g, gamma), std::pow(pixel.b, gamma), pixel.a};
  return picture;
}

}  // namespace

Image Cutout(const Node& model, Size size, Vec3 angles, Color line) {
  const Size pixels = size * kDensity;
  Node turned{"Turned"};
  turned.Add(model);
  // The model is turned the opposite way, which looks the same as moving the camera along
  // Euler(angles).
  turned.rotation = glm::inverse(Euler(angles));
  // Leaves room for the line, which lies outside the model: at 400 by 160 pixels the margin is 4.4
  // / 160 = 0.0275 of the shorter side.
  const float margin = (kLineWidth + 2) / float(std::min(pixels.x, pixels.y));
  const View view = Framing(turned, pixels, 0, 0, 12, margin);
  return Outlined(Photograph(turned, {.size = pixels, .view = view, .lighting = kLighting, .samples = kSamples}), line);
}

void WriteSprite(const Path& folder, const std::string& name, const Image& picture) {
  WritePng(folder / "Sprites" / (name + ".png"), picture);
  WriteFile(folder / "Sprites" / (name + ".json"), fmt::format("{{\"pixelsPerUnit\":{}}}\n", kDensity));
}

void WriteWeaponIcons(const Path& folder, const Node& weapon) {
  const auto icon = [&](Color line, float gamma) {
    return Brightened(Cutout(weapon, kWeaponIconSize, {4, -90, 0}, line), gamma);
  };
  WriteSprite(folder, weapon.name, icon(Hex(0x08090c), 0.8F));
  WriteSprite(folder, weapon.name + "_light", icon(Hex(0xffc878), 0.7F));
}

void WriteSkinIcon(const Path& folder, const GunSkin& skin, const Node& weapon) {
  WriteSprite(folder, skin.Name(), Brightened(Cutout(weapon, kSkinIconSize, {8, -72, -20}, Hex(0x08090c)), 0.82F));
}

}  // namespace forge
