#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/catalogues/StoreAssets.h"

namespace game {

// A card that sells gold or diamonds for vouchers, in the store or on a quick-buy panel. The card is its own button.
class OfferItem final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Initialized(const StoreInfo& info);

  Signal<> bought;

 private:
  void OnCreate() override;
  void InitPrice() { priceTxt->Set(storeInfo.coucherCount); }
  void Grant();

  Ref<Text> nameTxt;
  Ref<Image> iconImg;
  Ref<Text> contentTxt;  // the plain amount, crossed out where more is given
  Ref<Text> contentDiscountTxt;
  Ref<Text> priceTxt;
  StoreInfo storeInfo;
};

}  // namespace game
