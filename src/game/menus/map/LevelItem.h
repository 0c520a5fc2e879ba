#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/foundation/Types.h"

namespace game {

// A level as a node, for a map of nodes joined by a LinkLine. A rocket level shows a picture in place of its number.
class LevelItem final : public Component {
 public:
  void SetLevel(int level, bool isFade);
  void CurLevel(int level);
  void PitchOnLevel() { curLevelImg->SetActive(true); }
  void PitchOffLevel() { curLevelImg->SetActive(false); }
  void Complete(int level, int starCount, GunType gunType);
  void UnCompleted(int level, GunType gunType);

 private:
  void OnCreate() override;
  void Show(int level, bool isFade, bool special);

  Ref<Object> levels;
  Ref<Object> starParent;
  Ref<Object> specialImg;
  Ref<Object> curLevelImg;
  std::vector<Ref<Image>> levelsImg;
  std::vector<Ref<Image>> starsImg;
};

}  // namespace game
