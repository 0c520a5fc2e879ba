/*
 * Sets digit and star images from the sprites of the live MenuUI, which must exist first.
 */
#include "game/menus/map/LevelMarks.h"

#include "game/menus/map/MenuUI.h"

namespace game {

void ShowLevelNumber(const std::vector<Ref<Image>>& digits, int level, bool isFade) {
  const std::string number = std::to_string(level);
  for (std::size_t k = 0; k < digits.size(); ++k) {
    digits[k]->color = kWhite.WithAlpha(isFade ? 0.5F : 1);
    digits[k]->SetActive(k < number.size());
    // For level 12 and three images, the first two get a1 and a2 and the third is hidden.
    if (k < number.size()) digits[k]->sprite = MenuUI::Ins()->GetSprite(fmt::format("a{}", number[k]));
  }
}

void LightStars(const std::vector<Ref<Image>>& stars, int count) {
  for (int k = 0; const auto& star : stars) star->sprite = MenuUI::Ins()->StarSps.at(k++ < count ? 1 : 0);
}

}  // namespace game
