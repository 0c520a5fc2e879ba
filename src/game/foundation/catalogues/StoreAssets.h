#pragma once

#include "game/foundation/catalogues/Rows.h"

// Offers are paid in vouchers or diamonds. The prices in money and the product identifiers decide nothing.
namespace game {

struct StoreRow {
  void Describe(Fields& fields) { fields.Required("id", id)("name", name)("putaway", putaway); }

  std::string id;
  std::string name;
  int putaway = 1;  // 0: not on sale
};

inline constexpr int kGoldOffers = 2;
inline constexpr int kDiamondOffers = 3;

// Gold or diamonds for vouchers.
struct StoreInfo : StoreRow {
  void Describe(Fields& fields);
  AssetModelType Currency() const { return packsType == kGoldOffers ? AssetModelType::Gold : AssetModelType::Diamond; }

  std::string googleID;
  int packsType = 0;  // kGoldOffers or kDiamondOffers
  int packsSize = 0;  // 0: shares a column with the next
  std::string iconName;
  std::string des;
  int content = 0;
  int contentDiscount = 0;  // what is granted
  float price = 0;
  float priceDiscount = 0;
  int coucherCount = 0;
  int clamp = 0;
};

// Props for diamonds.
struct StoreInfoDiamond : StoreRow {
  void Describe(Fields& fields);

  std::string uiName;
  std::string propID;
  int itemCount = 0;
  int price = 0;
  int clamp = 0;
};

struct StoreInfoFree : StoreRow {
  void Describe(Fields& fields);

  int freeType = 0;
  int count = 0;
  std::vector<int> times;  // minutes to wait before each claim of a day
};

struct StoreInfoPacks : StoreRow {
  void Describe(Fields& fields);

  // The entries of skinID as gun and skin, and of propID as prop and count.
  std::vector<std::pair<std::string, std::string>> Skins() const;
  std::vector<std::pair<PropType, int>> Props() const;

  std::string des;
  std::string googleID;
  std::string prefabItemName;
  std::vector<std::string> weaponID;
  std::vector<std::string> skinID;  // "gun:skin"
  std::vector<std::string> propID;  // "prop:count"
  int gold = 0;
  int diamond = 0;
  int key = 0;
  float price = 0;
  float priceDiscount = 0;
  int coucherPrice = 0;
  int coucherDiscount = 0;
  int clamp = 0;  // purchases a day
};

struct StoreInfoRemoveAds : StoreRow {
  void Describe(Fields& fields);

  std::string googleID;
  int day = 0;
  int goldAward = 0;
  int diamondAward = 0;
  float price = 0;
};

struct StoreAssets {
  void Describe(Fields& fields);

  std::vector<StoreInfo> GetStoreInfo(int packsType) const;
  std::vector<StoreInfoDiamond> GetStoreInfo(const std::string& propId) const;
  const StoreInfoPacks& GetStoreInfoPacks(const std::string& id) const {
    return Lookup(storeInfoPacksDict, id, "pack");
  }
  const StoreInfoPacks& GetStoreInfoPacks(PacksName pack) const { return GetStoreInfoPacks(IdOf(pack)); }
  std::map<std::string, std::string> GetPacksAllSkins(PacksName pack) const;  // gun → skin

  std::vector<StoreInfo> storeInfos;
  std::vector<StoreInfoDiamond> storeInfoDiamonds;
  std::vector<StoreInfoFree> storeInfoAds;
  std::vector<StoreInfoPacks> storeInfoPacks;
  std::vector<StoreInfoRemoveAds> storeInfoRemoveAds;
  RowsById<StoreInfo> storeInfoDict;
  RowsById<StoreInfoDiamond> storeInfoDiamondDict;
  RowsById<StoreInfoFree> storeInfoAdsDict;
  RowsById<StoreInfoPacks> storeInfoPacksDict;
  RowsById<StoreInfoRemoveAds> storeInfoRemoveAdsDict;
};

}  // namespace game
