#pragma once

#include "game/foundation/Types.h"

// What every offer does when it is taken.
namespace game {

// Changes a balance through the currency bar.
void Book(AssetModelType currency, int amount);
// Shows a Main text as a toast.
void Toast(std::string_view key, bool large = false);
std::string StoreText(const std::string& key);

}  // namespace game
