/*
 * Offers gold or diamonds to a player who can't pay a price. Initialized works out what is missing
 * from the balance and gives its two cards the first offers that cover it. A purchase or the back
 * button closes the panel, and the other button opens the store at the same currency.
 */
#include "game/store/quickbuy/QuickBuyPanel.h"

#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/menus/lobby/StartUI.h"
#include "game/store/StorePanel.h"
#include "game/store/offers/OfferItem.h"

namespace game {

REGISTER_COMPONENT(QuickBuyPanel);

void QuickBuyPanel::Describe(Fields& fields) {
  fields("currency", currency)("backBtn", backBtn)("moreBtn", moreBtn)("fewItem", fewItem)("moreItem", moreItem);
}

void QuickBuyPanel::OnCreate() {
  for (Signal<>* closes : {&backBtn->onClick, &fewItem->bought, &moreItem->bought}) {
    closes->Connect(this, [this] { SetActive(false); });
  }
  moreBtn->onClick.Connect(
      this, [this] { StartUI::Ins()->OpenStore(SellsGold() ? StorePanel::kAtGold : StorePanel::kAtDiamonds); });
}

void QuickBuyPanel::Initialized(int need) {
  const auto offers = Tables().storeAssets.GetStoreInfo(SellsGold() ? kGoldOffers : kDiamondOffers);
  if (offers.size() < 2) Fail("DataAssets/Store.json: storeInfos needs two offers of {}", NameOf(currency));
  const int shortfall = need - (SellsGold() ? VarnholtGame::Assets().Gold : VarnholtGame::Assets().Diamond).Get();
  auto shown = offers;
  // With a need of 500 and a balance of 200, offers below 300 drop out; of 100, 300, 600 and 1000
  // the cards get 300 and 600.
  std::erase_if(shown, [&](const StoreInfo& offer) { return offer.content < shortfall; });
  // If fewer than two cover the gap, the last two of the table are shown, which the size check
  // above makes possible.
  if (shown.size() < 2) shown.assign(offers.end() - 2, offers.end());
  fewItem->Initialized(shown[0]);
  moreItem->Initialized(shown[1]);
}

}  // namespace game
