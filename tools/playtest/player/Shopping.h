#pragma once

#include "playtest/session/Controls.h"

namespace playtest {

// A weapon to buy, or the next level of a weapon or prop.
struct Purchase {
  std::string id;
  bool isNew = false;
  int price = 0;
};

// What a thrifty player saves up for next, by the state of the save. None when there is nothing left to wish for.
std::optional<Purchase> NextWish(int completedLevels);

// Writes the gear that the awards and gifts of the levels before this one would have brought.
void OutfitFor(int level);

}  // namespace playtest
