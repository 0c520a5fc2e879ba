/*
 * Fills the card of an advert removal from its table row and connects its button. Creation hides
 * the parent first, yet still looks up the row, writes the texts and hooks the press. A press goes
 * through BuyProductByID at a price of zero, with a callback that removes the adverts and books
 * the gift.
 */
#include "engine/ui/Ui.h"
#include "game/foundation/tables/Tables.h"
#include "game/store/AdsTool.h"
#include "game/store/IAPTools.h"
#include "game/store/Till.h"

namespace game {

// An advert removal with a gift. None is on sale, so each hides the row that it stands in.
class RemoveAdsItem final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("removeAdsBtn", removeAdsBtn)("nameTxt", nameTxt)("countTxt", countTxt)("priceTxt", priceTxt);
    fields.Required("itemID", itemID);
  }

 private:
  void OnCreate() override {
    Owner().Parent()->SetActive(false);
    info = Lookup(Tables().storeAssets.storeInfoRemoveAdsDict, IdOf(itemID), "advert removal");
    nameTxt->Set(StoreText("RemoveAds" + info.id));
    // The label has room for one gift and prefers diamonds: 50 diamonds with 200 gold reads "+50",
    // although Grant books both.
    const int gift = info.diamondAward > 0 ? info.diamondAward : info.goldAward;
    if (gift > 0) countTxt->Set(fmt::format("+{}", gift));
    priceTxt->Set(0);
    removeAdsBtn->onClick.Connect(this,
                                  [this] { IAPTools::Ins()->BuyProductByID(info.googleID, 0, [this] { Grant(); }); });
  }

  void Grant() const {
    AdsTool::RemoveAds(itemID);
    Toast("BuySucceed");
    // A negative award counts as zero, so a gift can't lower a balance.
    Book(AssetModelType::Gold, std::max(0, info.goldAward));
    Book(AssetModelType::Diamond, std::max(0, info.diamondAward));
  }

  Ref<Button> removeAdsBtn;
  Ref<Text> nameTxt;
  Ref<Text> countTxt;
  Ref<Text> priceTxt;
  AdsType itemID = AdsType::Inster;
  StoreInfoRemoveAds info;
};

REGISTER_COMPONENT(RemoveAdsItem);

}  // namespace game
