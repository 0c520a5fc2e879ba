/*
 * Fills one level card with its number, stars, picture, text and awards. SetsLevelBG must run
 * before InitStar is called alone, because the level it stores decides which stars are read.
 */
#include "game/menus/map/LevelPropertiesPanel.h"

#include "game/foundation/models/VarnholtGame.h"
#include "game/level/GameMgr.h"
#include "game/menus/map/LevelMarks.h"
#include "game/menus/map/LevelTexts.h"
#include "game/menus/map/MenuUI.h"

namespace game {
namespace {

constexpr int kMostStars = 3;
// Indexes MenuUI's Stages by star count: one and two stars share entry 1, and three take entry 3.
constexpr std::array<int, kMostStars + 1> kBadgeByStars{0, 1, 1, 3};

}  // namespace

REGISTER_COMPONENT(LevelPropertiesPanel);

void LevelPropertiesPanel::Describe(Fields& fields) {
  fields("Stars", Stars)("levelsImg", levelsImg)("levelStateImg", levelStateImg)("gameUI", gameUI);
  fields("desctiptionTxt", desctiptionTxt)("goldAwardTxt", goldAwardTxt)("diamondAwardTxt", diamondAwardTxt);
  fields("pitchOn", pitchOn)("shade", shade);
}

void LevelPropertiesPanel::SetsLevelBG(int number) {
  SetLevel(number, false);
  InitStar();
  const Sprite picture = LevelPicture(level);
  gameUI->sprite = picture ? picture : MenuUI::Ins()->ChapterBackground(level);
  desctiptionTxt->Set(LevelDescription(level));

  const LevelCfg2& record = GameMgr::Ins()->GetLevelCfg(level);
  // A third of the full award up to all of it: 300 gives 100-300.
  goldAwardTxt->Set(fmt::format("{}-{}", record.GoldAward / kMostStars, record.GoldAward));
  diamondAwardTxt->Set(record.DiamondAward);
  // Diamonds are shown just for levels not yet completed: with completeLevel 5, card 5 hides them
  // and card 6 shows them.
  diamondAwardTxt->Owner().Parent()->SetActive(GameMgr::Ins()->completeLevel < level);
}

void LevelPropertiesPanel::SetLevel(int number, bool isFade) {
  level = number;
  ShowLevelNumber(levelsImg, level, isFade);
}

void LevelPropertiesPanel::InitStar() {
  // The clamp keeps the count a valid index into kBadgeByStars.
  const int count = std::clamp(VarnholtGame::Assets().GetStar(level), 0, kMostStars);
  for (const auto& star : Stars) star->SetActive(count > 0);
  LightStars(Stars, count);
  levelStateImg->sprite = MenuUI::Ins()->Stages.at(kBadgeByStars[count]);
}

void LevelPropertiesPanel::SetSelected(bool selected) {
  pitchOn->SetActive(selected);
  shade->SetActive(!selected);
}

}  // namespace game
