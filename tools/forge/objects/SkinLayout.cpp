/*
 * Lays out the skin texture as three side views of the gun, stacked over v from 0 to 0.9375, and a
 * strip of four flat patches after them. SkinUv finds a point's place and SkinTexture paints it by
 * the inverse sum, so both rest on the same constants.
 */
#include "objects/Skins.h"

namespace forge {
namespace {

constexpr Size kTextureSize{512, 512};
constexpr int kViews = 3, kPatches = 4;
constexpr float kViewHeight = 0.3125F;
constexpr Vec2 kViewCorner{-320, 230}, kViewSpan{1280, -420};
constexpr Color kRecess = Hex(0x14151a), kLens = Glowing(Hex(0x4db8f0), 0.5F);

}  // namespace

Vec2 SkinUv(Finish finish, Vec3 millimetres) {
  const int index = int(finish);
  // Aims at the middle of a patch, away from its neighbours: index 3 gives {0.125, 0.96875}.
  if (index >= kViews) return {(float(index - kViews) + 0.5F) / kPatches, (1 + kViews * kViewHeight) / 2};
  // The slant keeps the pattern from running into streaks across the top of the gun.
  const Vec2 place(millimetres.z + millimetres.x * 0.6F, millimetres.y + millimetres.x * 0.3F);
  const Vec2 inView = (place - kViewCorner) / kViewSpan;
  return {inView.x, (float(index) + inView.y) * kViewHeight};
}

Image SkinTexture(const GunSkin& skin) {
  // The order here must match the numbering of Finish, which SkinUv uses as the index.
  const std::array views{skin.furniture, skin.receiver, skin.magazine};
  const std::array patches{skin.metal, skin.trim, kRecess, kLens};
  return Image(kTextureSize, [&](Vec2 uv) {
    const float row = uv.y / kViewHeight;
    if (row >= kViews) return patches[int(uv.x * kPatches)];
    return views[int(row)](kViewCorner + Vec2(uv.x, glm::fract(row)) * kViewSpan);
  });
}

}  // namespace forge
