/*
 * Looks up a level's texts and picture under keys built from its number or its chapter's.
 */
#include "game/menus/map/LevelTexts.h"

#include "game/foundation/Config.h"
#include "game/foundation/texts/Texts.h"
#include "game/level/GameMgr.h"

namespace game {

// With 60 levels, completing 4 gives 5, and completing all 60 gives min(61, 60), which is 60.
int NextLevel() { return std::min(GameMgr::Ins()->completeLevel + 1, GameMgr::Ins()->GetMaxLevelCfg()); }

Sprite LevelPicture(int level) { return Sprite::Find(fmt::format("level_{}", level)); }

std::string LevelDescription(int level) { return GetText(LanguageModel::Level, fmt::format("LevelDes{}", level)); }

std::string ChapterNumber(int level) { return FillIn(MainText("ChapterNum"), ChapterOf(level)); }

std::string ChapterName(int level) {
  return GetText(LanguageModel::Chapter, fmt::format("ChapterName{}", ChapterOf(level)));
}

}  // namespace game
