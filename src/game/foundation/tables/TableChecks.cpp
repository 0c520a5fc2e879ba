/*
 * Checks, after the tables are read, that the texts and rows they name in one another exist.
 * EachRow pairs each parsed row with the JSON node it came from, so that NeedText and NeedRow can
 * reject the very node at fault. The parsed rows supply the ids, the nodes supply the place for
 * the message, and the sheets must therefore be the same ones that the tables were read from.
 */
#include "game/foundation/tables/TableChecks.h"

namespace game {
namespace {

// The rows of a list of the table's only sheet, with their nodes.
template <class Row>
void EachRow(const TableSheets& sheets, const std::string& table, std::string_view list, const std::vector<Row>& rows,
             const std::function<void(const Row&, const Value&)>& check) {
  // Rows and nodes are matched by index alone, so the parsed list must keep the order of the JSON
  // list.
  const auto* read = FindRow(sheets, table);
  // With several sheets an index into the rows would not tell which sheet a row is from, so such a
  // table is passed over.
  if (!read || read->size() != 1) return;
  const std::vector<Value> nodes = read->front().Root().At(list).Items();
  // The shorter of the two lists sets the end, which keeps both lookups in range.
  for (std::size_t index = 0; index < rows.size() && index < nodes.size(); ++index) check(rows[index], nodes[index]);
}

void NeedText(const LanguageAssets& texts, LanguageModel group, const std::string& key, const Value& id) {
  if (!texts.Has(group, key)) id.Reject(fmt::format("there is no text \"{}\" for it in {}", key, texts.PlaceOf(group)));
}

void NeedRow(bool found, const std::string& id, const Value& at, const TableSheets& sheets, const std::string& table,
             std::string_view list) {
  // The message names the first sheet read for the target table, or the bare table name if there
  // is none.
  const auto* read = FindRow(sheets, table);
  const std::string file = read && !read->empty() ? read->front().Name() : table;
  if (!found) at.Reject(fmt::format("there is no row \"{}\" in {}: {}", id, file, list));
}

}  // namespace

void CheckAcrossTables(const TableSet& tables, const TableSheets& sheets) {
  const LanguageAssets& texts = tables.languageAssets;
  const auto isSkin = [&](const std::string& id) {
    return std::ranges::any_of(tables.skinAssets.SkinInfos, [&](const SkinInfo& skin) { return skin.ID == id; });
  };
  EachRow<ArsenalInfo>(sheets, "Arsenal", "arsenalInfos", tables.arsenalAssets.arsenalInfos,
                       [&](const ArsenalInfo& weapon, const Value& node) {
                         // A weapon with the id "Rifle" needs the texts "RifleName" and
                         // "RifleDes".
                         for (const char* part : {"Name", "Des"})
                           NeedText(texts, LanguageModel::Weapon, weapon.id + part, node.At("id"));
                         // The index moves on for each skin, found or not, because the node is
                         // looked up before NeedRow tests the result. The third skin thus points
                         // at the third entry of "skinIds", not at the whole list.
                         for (int index = 0; const std::string& skin : weapon.skinIds)
                           NeedRow(isSkin(skin), skin, node.At("skinIds").Items()[index++], sheets, "Skin",
                                   "SkinInfos");
                       });
  EachRow<SkinInfo>(sheets, "Skin", "SkinInfos", tables.skinAssets.SkinInfos,
                    [&](const SkinInfo& skin, const Value& node) {
                      // A skin without an ID has no key to look for, so it is let through.
                      if (!skin.ID.empty()) NeedText(texts, LanguageModel::Skin, skin.ID, node.At("ID"));
                    });
  EachRow<RoleInfo>(sheets, "Role", "roleInfos", tables.roleAssets.roleInfos,
                    [&](const RoleInfo& role, const Value& node) {
                      // As with weapons, the part follows the id: "Guard" needs "GuardName",
                      // "GuardAbout" and "GuardSaying".
                      for (const char* part : {"Name", "About", "Saying"})
                        NeedText(texts, LanguageModel::Role, role.id + part, node.At("id"));
                    });
  const StoreAssets& store = tables.storeAssets;
  EachRow<StoreInfo>(sheets, "Store", "storeInfos", store.storeInfos, [&](const StoreInfo& offer, const Value& node) {
    // The currency's name leads the key, so offers with the same id in different currencies have
    // separate texts.
    NeedText(texts, LanguageModel::Store, NameOf(offer.Currency()) + "Name" + offer.id, node.At("id"));
  });
  EachRow<StoreInfoPacks>(sheets, "Store", "storeInfoPacks", store.storeInfoPacks,
                          [&](const StoreInfoPacks& pack, const Value& node) {
                            NeedText(texts, LanguageModel::Store, "PacksName" + pack.id, node.At("id"));
                            // A pack's weapons are checked like a weapon's skins, with the index
                            // kept in step so that the entry itself is rejected.
                            for (int index = 0; const std::string& weapon : pack.weaponID)
                              NeedRow(tables.arsenalAssets.GetArsenalInfo(weapon) != nullptr, weapon,
                                      node.At("weaponID").Items()[index++], sheets, "Arsenal", "arsenalInfos");
                          });
  EachRow<StoreInfoFree>(sheets, "Store", "storeInfoAds", store.storeInfoAds,
                         [&](const StoreInfoFree& free, const Value& node) {
                           NeedText(texts, LanguageModel::Store, "FreeName" + free.id, node.At("id"));
                         });
  EachRow<StoreInfoRemoveAds>(sheets, "Store", "storeInfoRemoveAds", store.storeInfoRemoveAds,
                              [&](const StoreInfoRemoveAds& removal, const Value& node) {
                                NeedText(texts, LanguageModel::Store, "RemoveAds" + removal.id, node.At("id"));
                              });
}

}  // namespace game
