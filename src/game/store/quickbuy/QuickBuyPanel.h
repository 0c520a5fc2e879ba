#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

class OfferItem;

// Two offers that cover a shortfall of gold or of diamonds: "UI/GameReady/BuyGoldPanel" and "…/BuyDiamondPanel".
class QuickBuyPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  // With the full price that the player could not pay.
  void Initialized(int need);

 private:
  void OnCreate() override;
  bool SellsGold() const { return currency == AssetModelType::Gold; }

  AssetModelType currency = AssetModelType::Gold;
  Ref<Button> backBtn;
  Ref<Button> moreBtn;
  Ref<OfferItem> fewItem;
  Ref<OfferItem> moreItem;
};

}  // namespace game
