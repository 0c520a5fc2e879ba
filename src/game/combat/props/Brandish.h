#pragma once

#include "game/combat/props/PropBase.h"

namespace game {

// The baseball bat. It stays in the hand when it is used: the player's swing deals the damage.
class Brandish final : public PropBase {
 public:
  static void DestroyAll();
};

}  // namespace game
