#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

class PausePanel final : public Component {
 public:
  void Describe(Fields& fields) override { fields("homeBtn", homeBtn)("continumBtn", continumBtn); }
  // Leaves the level for the map.
  void BackEvent();

 private:
  void OnCreate() override;
  void Continue();

  Ref<Button> homeBtn;
  Ref<Button> continumBtn;
};

}  // namespace game
