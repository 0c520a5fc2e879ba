#pragma once

#include "objects/Skins.h"

namespace forge {

// Sizes are in canvas units; a picture has this many pixels to one.
inline constexpr int kDensity = 2;
inline constexpr Vec3 kOfferAngles{20, 198, 0};

// The model on a clear ground with a line round it, seen along Euler(angles).
Image Cutout(const Node& model, Size size, Vec3 angles, Color line = Hex(0x10121a));
void WriteSprite(const Path& folder, const std::string& name, const Image& picture);

// The weapon bar's pair of icons.
void WriteWeaponIcons(const Path& folder, const Node& weapon);
void WriteSkinIcon(const Path& folder, const GunSkin& skin, const Node& weapon);
void WriteOffers(const Path& folder);
void WritePacks(const Path& folder);

// A heap that grows with the grade, from 1 to 5.
Node GoldOffer(int grade);
Node DiamondOffer(int grade);

}  // namespace forge
