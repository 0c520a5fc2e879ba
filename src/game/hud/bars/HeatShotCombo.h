#pragma once

#include <array>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// Counts the level's kills as a combo, from the second on.
class HeatShotCombo final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Reset();
  void AddComboNum();
  // Ends the combo when its window has run out. Play never starts it, so a combo lasts for its level.
  Sequence CountDown();

  int CurCombo() const { return curCombo; }
  int AllComboCount() const { return allComboCount; }

 private:
  void DrawDigits();

  Ref<Object> Parent;
  std::array<Sprite, 10> NumSp;
  std::array<Ref<Image>, 3> NumImg;  // the most significant first
  Ref<Image> CountDownFill;
  int curCombo = 0;
  int allComboCount = 0;
  int breakCount = 0;
};

}  // namespace game
