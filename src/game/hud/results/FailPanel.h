#pragma once

#include <map>
#include <optional>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// Closes a lost level: says why, and offers a revive that costs more with each use of the day.
class FailPanel final : public Component {
 public:
  static bool CanPopup(PopupType popupType, int completeLevel);

  void Describe(Fields& fields) override;

  Ref<Text> failContentTxt;
  float timer = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { ++showing; }
  void ShowCost();
  int Price() const;
  void RequestRevive();
  void BuyRevive();
  void Revive();
  void BackToMap();
  void GiveUp();
  void GoToTreasure();
  void GoToArsenal();

  Ref<Button> reviveBtn;
  Ref<Button> restartBtn;  // gives up
  Ref<Button> toTreasureBtn;
  Ref<Button> toArsenalBtn;
  Ref<Object> pointObj;  // the three costs of a revive: nothing, an advert, diamonds
  Ref<Object> adsObj;
  Ref<Object> priceObj;
  Ref<Text> priceTxt;
  Ref<Text> balanceTxt;
  Ref<Object> reviveOffer;
  std::map<GameFailedType, Ref<Object>> causes;  // the picture and the advice for each

  int mTodayReviveCount = 0;
  int mCostReviveCount = 0;
  int showing = 0;  // tells an advert's reward whether its panel has closed since
};

}  // namespace game
