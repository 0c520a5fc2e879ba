/*
 * Sells a prop in two bundle sizes for diamonds, next to one daily pack. Initialized takes the
 * prop, hands the first two bundles of the table to the cards and draws a pack at random. A card
 * that sells raises its bought signal, which closes the panel, and closing refreshes the loadout's
 * counts.
 */
#include "game/store/quickbuy/BuyItemPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/loadout/GameReadyView.h"
#include "game/menus/lobby/StartUI.h"
#include "game/store/Till.h"
#include "game/store/packs/PacksItem.h"

namespace game {

REGISTER_COMPONENT(BuyPropItem);
REGISTER_COMPONENT(BuyItemPanel);

void BuyPropItem::Initialized(const StoreInfoDiamond& storeInfoDiamond, PropType pt) {
  offer = storeInfoDiamond;
  prop = pt;
  nameTxt->Set(fmt::format("{}X{}", GetText(LanguageModel::Weapon, offer.propID + "Name"), offer.itemCount));
  for (const auto& icon : icons) icon->SetSpriteAtNativeSize(GetSprite(offer.uiName));
  priceTxt->Set(offer.price);
}

void BuyPropItem::Buy() {
  // The balance is checked before anything is booked. A player who is short is sent to the diamond
  // offers with the full price, and this card's purchase ends there.
  if (VarnholtGame::Assets().Diamond.Get() < offer.price) return StartUI::Ins()->ShowBuyDiamondPanel(offer.price);
  Book(AssetModelType::Diamond, -offer.price);
  GameMgr::Ins()->insideGameProperties.UpdateDate(prop, offer.itemCount);
  Toast("BuySucceed");
  // Comes after the new count is stored, so that the display picks it up.
  MainUI::Ins()->propUI->UpdateProp();
  bought();
}

void BuyItemPanel::Describe(Fields& fields) {
  fields("backBtn", backBtn)("propLevelUpBtn", propLevelUpBtn)("onePropItem", onePropItem)("morePropItem",
                                                                                           morePropItem);
  fields("goldPacksItem", goldPacksItem)("diamondPacksItem", diamondPacksItem);
}

void BuyItemPanel::OnCreate() {
  // The back button and both purchases end in the same way, so one loop connects all three.
  for (Signal<>* closes : {&backBtn->onClick, &onePropItem->bought, &morePropItem->bought}) {
    closes->Connect(this, [this] { SetActive(false); });
  }
  // The prop is read at the press, not when connecting, so the link follows the latest
  // Initialized.
  propLevelUpBtn->onClick.Connect(this, [this] { StartUI::Ins()->OpenArsenal(ArsenalType::Goods, propType); });
}

void BuyItemPanel::OnDisable() {
  // Sits in OnDisable so that it runs whichever way the panel closes. The loadout screen may be
  // absent.
  if (const auto loadout = FindInWorld<GameReadyView>()) loadout->UpdatePropItemCount();
}

void BuyItemPanel::Initialized(PropType pt) {
  propType = pt;
  const auto offers = Tables().storeAssets.GetStoreInfo(IdOf(pt));
  // Both cards must be filled, so a single bundle is an error in the table; bundles past the
  // second are ignored.
  if (offers.size() < 2) Fail("DataAssets/Store.json: storeInfoDiamonds needs two bundles of prop {}", IdOf(pt));
  onePropItem->Initialized(offers[0], pt);
  morePropItem->Initialized(offers[1], pt);
  ShowAPack();
}

// Draws from the packs that still have purchases left today. When both are sold out the gold card
// is shown, so the place is never empty.
void BuyItemPanel::ShowAPack() {
  std::vector<Ref<PacksItem>> candidates;
  for (const auto& item : {goldPacksItem, diamondPacksItem}) {
    // Hides both cards first, since the one drawn at an earlier opening may still be active.
    item->SetActive(false);
    if (!item->IsSoldOutToday()) candidates.push_back(item);
  }
  (candidates.empty() ? goldPacksItem : Random().Pick(candidates))->SetActive(true);
}

}  // namespace game
