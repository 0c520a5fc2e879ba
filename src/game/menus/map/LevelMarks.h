#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/foundation/Types.h"

// The number and the stars of a level, drawn with the map's sprites.
namespace game {

// Digits beyond the last image are left out.
void ShowLevelNumber(const std::vector<Ref<Image>>& digits, int level, bool isFade);
void LightStars(const std::vector<Ref<Image>>& stars, int count);

}  // namespace game
