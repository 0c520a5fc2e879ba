/*
 * Decides whether a pack can be bought, at what price and under which product ID, and hands out
 * what it holds. The pack's ID selects a discount window or a daily counter when the deal is
 * built. Buy consults both before it calls BuyProductByID, whose callback grants the contents and
 * then runs the caller's own step.
 */
#include "game/store/packs/PackDeal.h"

#include "engine/core/Strings.h"
#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"
#include "game/store/IAPTools.h"
#include "game/store/Till.h"

namespace game {
namespace {

constexpr std::array kOneTimePacks{PacksName::WeaponPacks, PacksName::NewPlayerPacks, PacksName::LifePacks,
                                   PacksName::GoldBenelliM4Packs};

const std::map<std::string, std::string> kDailyCounters{
    {"10003", "BuyAttackPacksCount"},
    {"10004", "BuyLivePacksCount"},
    {"10005", "BuyGoldPacksCount"},
    {"10006", "BuyDiamondPacksCount"},
};

}  // namespace

PackDeal::PackDeal(const std::string& id) : record(Tables().storeAssets.GetStoreInfoPacks(id)) {
  if (const auto pack = PacksName(ToInt(id)); Contains(kOneTimePacks, pack)) window.emplace(pack);
  if (kDailyCounters.contains(id)) counterKey = kDailyCounters.at(id);
}

std::optional<int> PackDeal::LeftToday() const {
  if (counterKey.empty()) return std::nullopt;
  // With a clamp of 3 and a saved count of 1, two purchases are left.
  return record.clamp - PlayerPrefsData::GetInt(counterKey);
}

void PackDeal::Buy(const std::function<void()>& afterGrant) {
  if (!IsOnSale()) return;
  if (IsSoldOutToday()) return Toast("ComeBackTomorrow");
  // Only a window whose discount is over adds "op" and costs coucherPrice. A running discount, or
  // no window at all, keeps the plain ID and coucherDiscount.
  const bool lapsed = window && !HasDiscount();
  IAPTools::Ins()->BuyProductByID(record.googleID + (lapsed ? "op" : ""), Price(), [&] {
    Grant();
    afterGrant();
  });
}

void PackDeal::Grant() {
  // The purchase is recorded before the granted signal goes out, because listeners such as
  // PackView::Refresh read the remaining count again.
  window ? window->PurchaseFinish() : void(PlayerPrefsData::AddInt(counterKey, 1));
  for (const auto& [prop, count] : record.Props()) GameMgr::Ins()->insideGameProperties.UpdateDate(prop, count);
  Book(AssetModelType::Gold, std::max(0, record.gold));
  Book(AssetModelType::Diamond, std::max(0, record.diamond));
  Book(AssetModelType::Key, std::max(0, record.key));
  GrantWeapons();
  Toast("BuySucceed", !record.weaponID.empty() || !record.skinID.empty());
  (*granted)(record);
}

void PackDeal::GrantWeapons() const {
  for (const std::string& weapon : record.weaponID) {
    // The first character of the ID picks the gun type: "1" means a rifle, and anything else is
    // saved as a sniper.
    Tables().arsenalAssets.SaveWeapon(weapon.starts_with('1') ? GunType::Rifle : GunType::Sniper, weapon);
  }
  for (const auto& [gun, skin] : record.Skins()) {
    Tables().skinMgr.SaveSkin(gun, skin);
    Tables().skinMgr.SetUseSkinID(gun, skin);
  }
  // Raised after the loop, when each skin is already saved and in use.
  if (!record.skinID.empty()) (*GameEvenet::ChangeWeaponAction)();
}

}  // namespace game
