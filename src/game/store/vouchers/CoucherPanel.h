#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// Where vouchers are earned: ten adverts a day, each worth more than the one before.
class CoucherPanel final : public Component {
 public:
  // Hides the currency bar while it shows.
  static void OpenOverBar();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override { Update(); }
  void Update() override;
  static void Reward();

  Ref<Object> FxStar;  // a claim is ready
  Ref<Text> CoucherCountTxt;
  Ref<Text> ReceiveCountTxt;
  Ref<Text> TimeTxt;
  Ref<Button> ReceiveBtn;
  Ref<Button> CloseBtn;
};

}  // namespace game
