#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/Types.h"

// How the lobby and the map present a level.
namespace game {

// The first that is not completed, or else the last.
int NextLevel();
// None for a level that has no picture.
Sprite LevelPicture(int level);
std::string LevelDescription(int level);
// Of the chapter that holds the level.
std::string ChapterNumber(int level);
std::string ChapterName(int level);

}  // namespace game
