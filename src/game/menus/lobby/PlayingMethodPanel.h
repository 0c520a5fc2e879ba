#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// The mode picker, which offers the ways to play besides the level map.
class PlayingMethodPanel final : public Component {
 public:
  void Describe(Fields& fields) override { fields("BackBtn", BackBtn); }

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<Button> BackBtn;
};

// The picker's tile that starts the defend level.
class DefendModeUI final : public Component {
 public:
  void Describe(Fields& fields) override { fields("SelfButton", SelfButton); }

 private:
  void OnCreate() override;
  void StartDefending();

  Ref<Button> SelfButton;
};

}  // namespace game
