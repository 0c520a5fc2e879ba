/*
 * Adds to the shared pack view the texts of a store card: amounts, skin titles, prop lines and the
 * purchases left. The fixed texts are written once, while Refresh renews the counter and hides a
 * card that is no longer on sale.
 */
#include "game/store/packs/PacksItem.h"

#include "engine/core/Strings.h"
#include "game/foundation/texts/Texts.h"
#include "game/store/StorePanel.h"
#include "game/store/Till.h"

namespace game {

REGISTER_COMPONENT(PacksItem);

void PacksItem::Describe(Fields& fields) {
  PackView::Describe(fields);
  fields("countTxt", countTxt)("goldCountTxt", goldCountTxt)("propLinesTxt", propLinesTxt)("skinNameTxts",
                                                                                           skinNameTxts);
}

void PacksItem::Initialized(const StoreInfoPacks& record) {
  if (goldCountTxt) goldCountTxt->Set(record.gold > 0 ? record.gold : record.diamond);
  const auto skins = record.Skins();
  // Stops at the shorter list, so a skin without a text, or a text without a skin, is passed over.
  for (std::size_t i = 0; i < std::min(skins.size(), skinNameTxts.size()); ++i)
    skinNameTxts[i]->Set(SkinTitle(skins[i]));
  if (!propLinesTxt) return;
  std::vector<std::string> lines;
  for (const auto& [prop, count] : record.Props())
    lines.push_back(fmt::format("{} X{}", WeaponText(IdOf(prop), "Name"), count));
  propLinesTxt->Set(Join(lines, "\n"));
}

void PacksItem::Refresh() {
  if (const auto left = deal->LeftToday(); left && countTxt) {
    // With a clamp of 3 and one purchase made it reads "2/3"; at zero the message takes its place.
    countTxt->Set(*left > 0 ? fmt::format("{}/{}", *left, deal->record.clamp) : MainText("ComeBackTomorrow"));
  }
  if (!deal->IsOnSale()) SetActive(false);
}

void PacksItem::Press() {
  const auto name = PacksName(ToInt(pack));
  // A pack has a panel when its number is a named value of PacksName.
  const bool hasPanel = NamesOf(name).Has(int(name));
  if (!hasPanel) return deal->Buy([] {});
  // Buy makes the same check, but the way to the panel doesn't pass through it.
  if (deal->IsSoldOutToday()) return Toast("ComeBackTomorrow");
  Owner().FindUpwards<StorePanel>()->OpenPacksPanel(name);
}

}  // namespace game
