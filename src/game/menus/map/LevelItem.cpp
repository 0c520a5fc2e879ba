/*
 * Draws one map node by switching its parts on and off: number or rocket picture, stars, and the
 * marker of the current level. Complete and UnCompleted clear the marker, while CurLevel leaves it
 * to PitchOnLevel.
 */
#include "game/menus/map/LevelItem.h"

#include "game/menus/map/LevelMarks.h"

namespace game {

REGISTER_COMPONENT(LevelItem);

void LevelItem::OnCreate() {
  levels = Owner().Child("Complete/Levels");
  starParent = Owner().Child("Complete/Stars");
  specialImg = Owner().Child("Complete/SpecialImg");
  curLevelImg = Owner().Child("CurLevel");
  levelsImg = levels->FindAllInTree<Image>(Search::All);
  starsImg = starParent->FindAllInTree<Image>(Search::All);
}

void LevelItem::SetLevel(int level, bool isFade) {
  levels->SetActive(true);
  ShowLevelNumber(levelsImg, level, isFade);
}

void LevelItem::CurLevel(int level) { Show(level, false, false); }

void LevelItem::Complete(int level, int starCount, GunType gunType) {
  PitchOffLevel();
  Show(level, false, gunType == GunType::Rocket);
  starParent->SetActive(true);
  LightStars(starsImg, starCount);
}

void LevelItem::UnCompleted(int level, GunType gunType) {
  PitchOffLevel();
  Show(level, true, gunType == GunType::Rocket);
}

void LevelItem::Show(int level, bool isFade, bool special) {
  SetLevel(level, isFade);
  // SetLevel has just switched the number on, so this must come after it. Stars go off here too,
  // and Complete shows them again afterwards.
  levels->SetActive(!special);
  specialImg->SetActive(special);
  starParent->SetActive(false);
}

}  // namespace game
