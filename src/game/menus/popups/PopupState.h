#pragma once

#include "game/foundation/Types.h"

namespace game {

// Which promotions need not be shown again in this run.
struct PopupState {
  // Whether the player has what that promotion offers.
  static bool IsOwned(PopupType pt);

  // Marks the offers that the player has taken up already; it clears nothing.
  void Update();
  bool& Complete(PopupType pt);

  bool boxComplete = false;
  bool weaponPacksComplete = false;
  bool shootgunSkinComplete = false;
  bool newPlayerPacksComplete = false;
  bool roleAliceComplete = false;
};

}  // namespace game
