/*
 * Fills the store page with offers from the table and scrolls it to a requested section. OnCreate
 * adds the gold rows before the diamond rows, and the fixed scroll positions in the header rely on
 * that order. Pack panels open separately, beside the store.
 */
#include "game/store/StorePanel.h"

#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/menus/arsenal/ArsenalPanel.h"
#include "game/menus/chests/TreasurePanel.h"
#include "game/menus/map/MenuUI.h"
#include "game/menus/roles/RolePanel.h"
#include "game/store/AdsTool.h"
#include "game/store/Till.h"
#include "game/store/offers/OfferItem.h"
#include "game/store/packs/PacksPanel.h"

namespace game {
namespace {

constexpr float kScrollsASecond = 3;

}  // namespace

REGISTER_COMPONENT(StorePanel);

void StorePanel::Describe(Fields& fields) {
  fields("backBtn", backBtn)("removeAdsBtn", removeAdsBtn)("scrollView", scrollView);
}

void StorePanel::OnCreate() {
  backBtn->onClick.Connect(this, &StorePanel::Close);
  removeAdsBtn->onClick.Connect(this, [] {
    AdsTool::RemoveAds(AdsType::Inster);
    Toast("BuySucceed");
  });
  AddOffers(kGoldOffers, "UI/Store/Gold");
  AddOffers(kDiamondOffers, "UI/Store/Diamond");
}

void StorePanel::Close() {
  SetActive(false);
  const bool overAPage =
      FindInWorld<ArsenalPanel>() || FindInWorld<TreasurePanel>() || FindInWorld<RolePanel>() || FindInWorld<MenuUI>();
  // The main store button comes back only if none of these pages is still in the world beneath the
  // store.
  if (!overAPage) MainUI::Ins()->storeBtn->SetActive(true);
}

void StorePanel::AddOffers(int packsType, const std::string& rowPrefix) {
  const auto offers = Tables().storeAssets.GetStoreInfo(packsType);
  for (auto offer = offers.begin(); offer != offers.end();) {
    // The first offer of a row picks the template for the whole row.
    const auto row = Instantiate(rowPrefix + (offer->packsSize == 0 ? "DoubleItem" : "BigItem"), scrollView->Content());
    const auto items = row->FindAllInTree<OfferItem>();
    // A row that holds no card would take no offer, and rows would be added without end.
    if (items.empty()) row->FailForLack("OfferItem in its tree");
    for (const auto& item : items) {
      // With five offers and rows of three cards, the second row fills two cards and hides the
      // third.
      offer == offers.end() ? item->SetActive(false) : item->Initialized(*offer++);
    }
  }
}

void StorePanel::SetPosition(float value) {
  // Two scrolls running at once would both set the position in every frame, so the older one is
  // stopped.
  scrolling.Stop();
  scrolling = Run(ScrollTo(value));
}

Sequence StorePanel::ScrollTo(float value) {
  // Starts from wherever the page is now. At 3 scrolls a second, any distance takes about a third
  // of a second.
  const float from = scrollView->Scrolled();
  for (float t = 0; t <= 1;) {
    co_await NextFrame();
    t += kScrollsASecond * Time::Delta();
    scrollView->SetScrolled(Lerp(from, value, t));
  }
}

void StorePanel::OpenPacksPanel(PacksName pack) {
  // The template for LifePacks is spelled "LivePacks", so the enum's name would not find it.
  const std::string name = pack == PacksName::LifePacks ? "LivePacks" : NameOf(pack);
  ShowOnTop(packsPanels[pack], "UI/Store/" + name + "Panel", Owner().Parent());
}

}  // namespace game
