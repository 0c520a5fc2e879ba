#pragma once

#include "sheets/Sheet.h"

// The texts of the files that the game reads.
namespace forge {

std::string LevelTable(const std::vector<Sheet>& levels);
std::string PlayingMethodTable(const Sheet& defend);
std::string IntroClips(const std::vector<Sheet>& levels);

}  // namespace forge
