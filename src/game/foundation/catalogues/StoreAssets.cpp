/*
 * Binds the store's tables to the data's field names and answers queries over them.
 * StoreAssets::Describe reads five tables, each into a list and a dictionary by id, then checks
 * for the ids that must exist. The pack rows keep their skins and props as "a:b" strings, which
 * Skins and Props split anew on each call. The list queries return copies of the rows.
 */
#include "game/foundation/catalogues/StoreAssets.h"

#include "engine/core/Strings.h"

namespace game {
namespace {

// Exactly two pieces, both whole numbers: "3:5" passes, while "3", "3:x" and "1:2:3" do not.
bool IsPropEntry(const std::string& entry) {
  const auto pieces = Split(entry, ':');
  return pieces.size() == 2 && ParseInt(pieces[0]) && ParseInt(pieces[1]);
}

template <class Row, class Field>
std::vector<Row> RowsWith(std::vector<Row> rows, Field Row::*field, const Field& wanted) {
  // The rows came by value, so this erases from a copy and the catalogue keeps its own. The order
  // stays, and no match gives an empty list.
  std::erase_if(rows, [&](const Row& row) { return row.*field != wanted; });
  return rows;
}

}  // namespace

void StoreInfo::Describe(Fields& fields) {
  StoreRow::Describe(fields);
  fields("googleID", googleID)("packsType", packsType)("packsSize", packsSize)("des", des);
  ReadSpriteName(fields, "iconName", iconName);
  fields("content", content)("contentDiscount", contentDiscount)("price", price)("priceDiscount", priceDiscount);
  fields("coucherCount", coucherCount)("clamp", clamp);
}

void StoreInfoDiamond::Describe(Fields& fields) {
  // The argument is evaluated first, so the row's own fields are visited before id, name and
  // putaway. StoreInfo goes the other way round.
  StoreRow::Describe(
      fields("uiName", uiName)("propID", propID)("itemCount", itemCount)("price", price)("clamp", clamp));
}

void StoreInfoFree::Describe(Fields& fields) {
  StoreRow::Describe(fields("freeType", freeType)("count", count)("times", times));
}

void StoreInfoPacks::Describe(Fields& fields) {
  StoreRow::Describe(fields("des", des)("googleID", googleID)("prefabItemName", prefabItemName));
  fields("weaponID", weaponID)("skinID", skinID)("propID", propID)("gold", gold)("diamond", diamond)("key", key);
  fields("price", price)("priceDiscount", priceDiscount)("clamp", clamp);
  fields("coucherPrice", coucherPrice)("coucherDiscount", coucherDiscount);
  // Found here, and not halfway through a grant that has been paid for.
  fields.Check(std::ranges::all_of(propID, IsPropEntry), "each propID must read \"prop:count\"");
}

std::vector<std::pair<std::string, std::string>> StoreInfoPacks::Skins() const {
  std::vector<std::pair<std::string, std::string>> skins;
  for (const std::string& entry : skinID) {
    // An entry without a colon is passed over, and pieces past the second are ignored: "a:b:c"
    // gives a and b.
    if (const auto pieces = Split(entry, ':'); pieces.size() > 1) skins.emplace_back(pieces[0], pieces[1]);
  }
  return skins;
}

std::vector<std::pair<PropType, int>> StoreInfoPacks::Props() const {
  std::vector<std::pair<PropType, int>> props;
  for (const std::string& entry : propID) {
    const auto pieces = Split(entry, ':');
    // Both pieces are taken without a test because Describe has checked the entries. It checks
    // only for numbers, not that the first is a known PropType.
    props.emplace_back(PropType(ToInt(pieces[0])), ToInt(pieces[1]));
  }
  return props;
}

void StoreInfoRemoveAds::Describe(Fields& fields) {
  StoreRow::Describe(fields("googleID", googleID)("day", day)("price", price));
  fields("goldAward", goldAward)("diamondAward", diamondAward);
}

void StoreAssets::Describe(Fields& fields) {
  // The tables have to be read before the checks below, which look in the dictionaries filled
  // here.
  ReadRows<StoreInfo>(fields, "storeInfos", storeInfos, storeInfoDict, &StoreRow::id);
  ReadRows<StoreInfoDiamond>(fields, "storeInfoDiamonds", storeInfoDiamonds, storeInfoDiamondDict, &StoreRow::id);
  ReadRows<StoreInfoFree>(fields, "storeInfoAds", storeInfoAds, storeInfoAdsDict, &StoreRow::id);
  ReadRows<StoreInfoPacks>(fields, "storeInfoPacks", storeInfoPacks, storeInfoPacksDict, &StoreRow::id);
  ReadRows<StoreInfoRemoveAds>(fields, "storeInfoRemoveAds", storeInfoRemoveAds, storeInfoRemoveAdsDict, &StoreRow::id);
  // The game asks for the free claims, of diamonds and of keys, and for the two advert removals by these ids.
  for (const std::string id : {"10001", "10002"}) {
    fields.Check(storeInfoAdsDict.contains(id),
                 fmt::format("storeInfoAds: there is no row \"{}\", which the game needs", id));
    fields.Check(storeInfoRemoveAdsDict.contains(id),
                 fmt::format("storeInfoRemoveAds: there is no row \"{}\", which the game needs", id));
  }
}

std::vector<StoreInfo> StoreAssets::GetStoreInfo(int packsType) const {
  // Only packsType is compared, so rows with putaway 0 come too.
  return RowsWith(storeInfos, &StoreInfo::packsType, packsType);
}

std::vector<StoreInfoDiamond> StoreAssets::GetStoreInfo(const std::string& propId) const {
  return RowsWith(storeInfoDiamonds, &StoreInfoDiamond::propID, propId);
}

std::map<std::string, std::string> StoreAssets::GetPacksAllSkins(PacksName pack) const {
  std::map<std::string, std::string> skins;
  for (const auto& entry : GetStoreInfoPacks(pack).Skins()) {
    // insert refuses a weapon that is already there. Without this test the second skin would be
    // dropped silently; even the same pair listed twice fails.
    if (!skins.insert(entry).second) Fail("pack {} has two skins for weapon {}", IdOf(pack), entry.first);
  }
  return skins;
}

}  // namespace game
