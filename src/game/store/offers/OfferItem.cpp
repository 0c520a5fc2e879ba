/*
 * Fills a card from one store row and runs its purchase. Initialized copies the row, and the price
 * refresh, the button press and the grant all read that copy. The grant is handed to
 * BuyProductByID as a callback; it books the currency and raises the signal on which a quick-buy
 * panel closes.
 */
#include "game/store/offers/OfferItem.h"

#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/store/IAPTools.h"
#include "game/store/Till.h"

namespace game {
REGISTER_COMPONENT(OfferItem);

void OfferItem::Describe(Fields& fields) {
  fields("nameTxt", nameTxt)("iconImg", iconImg)("priceTxt", priceTxt);
  fields("contentTxt", contentTxt)("contentDiscountTxt", contentDiscountTxt);
}

void OfferItem::OnCreate() {
  VarnholtGame::Instance().Event<IAPInitSucceedEvent>().Connect(this, &OfferItem::InitPrice);
  Get<Button>()->onClick.Connect(this, [this] {
    IAPTools::Ins()->BuyProductByID(storeInfo.googleID, storeInfo.coucherCount, [this] { Grant(); });
  });
}

void OfferItem::Initialized(const StoreInfo& info) {
  storeInfo = info;
  nameTxt->Set(StoreText(NameOf(info.Currency()) + "Name" + info.id));
  iconImg->sprite = GetSprite(info.iconName);
  contentTxt->Set(info.content);
  // A row of 100 that gives 120 shows both amounts; one that gives 100 for 100 hides the plain
  // text.
  contentTxt->SetActive(info.content != info.contentDiscount);
  contentDiscountTxt->Set(info.contentDiscount);
  InitPrice();
}

void OfferItem::Grant() {
  Book(storeInfo.Currency(), storeInfo.contentDiscount);
  Toast("BuySucceed");
  bought();
}

}  // namespace game
