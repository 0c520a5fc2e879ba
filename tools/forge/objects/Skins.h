#pragma once

#include "kit/Kit.h"

namespace forge {

// What a part of a gun is made of. A skin has a side view of the gun for each of the first three, and a patch of plain
// colour for each of the others.
enum class Finish { Furniture, Receiver, Magazine, Metal, Trim, Recess, Lens };

// The colour at (z, y) of the gun, in millimetres.
using Pattern = std::function<Color(Vec2 place)>;

struct GunSkin {
  std::string weapon, look;
  Pattern furniture, receiver, magazine;
  Color metal = Hex(0x565f6e);
  Color trim = Hex(0x9aa5b2);

  std::string Name() const { return weapon + "_" + look; }
};

// A weapon's model comes in its "standard" skin.
std::vector<GunSkin> GunSkins();

Vec2 SkinUv(Finish finish, Vec3 millimetres);
Image SkinTexture(const GunSkin& skin);

}  // namespace forge
