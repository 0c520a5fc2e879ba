#pragma once

#include "objects/Hardware.h"

namespace forge {

// These two are 0.2 across and centred; the coin lies in the XY plane, the diamond's table is up.
Mesh CoinShape();
Mesh DiamondShape();
// A mound of such things on the origin; `size` is its half width, height and half depth.
Mesh Heap(const Mesh& thing, Color filling, Vec3 size, int count);

Node ChestOf(const Mesh& contents, Color wood);

Node Chest();
Node Key();
Node Coin();

}  // namespace forge
