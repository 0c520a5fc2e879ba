#pragma once

#include "objects/Hardware.h"

// A model's root is named after its file.
namespace forge {

std::vector<Node> HandProps();
Node HeavyGun();
Node Helicopter();
std::vector<Node> Barriers();
Node Barrel();
Node BarrelDebris();
Node DefendPoint();
Node Stage();
Node Shell();
Node Bullet();

}  // namespace forge
