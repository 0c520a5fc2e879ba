#pragma once

#include <vector>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// One level's card on the map.
class LevelPropertiesPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Fills the whole card.
  void SetsLevelBG(int number);
  void SetLevel(int number, bool isFade);
  void InitStar();
  void SetSelected(bool selected);

  int level = 0;

 private:
  std::vector<Ref<Image>> Stars;
  std::vector<Ref<Image>> levelsImg;
  Ref<Image> levelStateImg;
  Ref<Image> gameUI;
  Ref<Text> desctiptionTxt;
  Ref<Text> goldAwardTxt;
  Ref<Text> diamondAwardTxt;
  Ref<Object> pitchOn;
  Ref<Object> shade;  // over a card that is not selected
};

}  // namespace game
