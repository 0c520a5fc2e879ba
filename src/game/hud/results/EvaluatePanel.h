#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// Asks for a rating in the app store.
class EvaluatePanel final : public Component {
 public:
  void Describe(Fields& fields) override { fields("EvaluateBtn", EvaluateBtn)("CloseBtn", CloseBtn); }

  Signal<> EvaluateEvent;  // as the panel closes

 private:
  void OnCreate() override;
  void Rate();
  void Close();

  Ref<Button> EvaluateBtn;
  Ref<Button> CloseBtn;
};

}  // namespace game
