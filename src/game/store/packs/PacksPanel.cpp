/*
 * Shows a pack's skins with their properties and sells the pack from its button. Initialized fills
 * one column for each skin, and Press either closes the panel or starts the purchase, whose
 * callback is the virtual BuySucceedEvent. The weapon variant adds a comparison of two guns and
 * replaces that last step with its own signal.
 */
#include "game/store/packs/PacksPanel.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/menus/arsenal/SkinPanel.h"

namespace game {

REGISTER_COMPONENT(PacksPanel);
REGISTER_COMPONENT(WeaponPacksPanel);

void PacksPanel::Describe(Fields& fields) {
  PackView::Describe(fields("backBtn", backBtn)("propertyRow", propertyRow)("skins", skins));
}

void PacksPanel::Initialized(const StoreInfoPacks& record) {
  backBtn->onClick.Connect(this, [this] { SetActive(false); });
  const SkinMgr& skinMgr = Tables().skinMgr;
  const auto entries = record.Skins();
  // Columns and skins are paired by position, up to the shorter list. Name and icon may be left
  // out of a column, but its properties list is needed as soon as the skin has a property.
  for (std::size_t i = 0; i < std::min(entries.size(), skins.size()); ++i) {
    const std::string& skin = entries[i].second;
    if (skins[i].nameTxt) skins[i].nameTxt->Set(SkinTitle(entries[i]));
    if (skins[i].icon) skins[i].icon->sprite = GetSprite(skinMgr.GetResName(skin));
    for (const auto& [name, percent] : skinMgr.GetSkinPropertyNameAndValue(skin))
      AddProperty(*skins[i].properties, name, percent);
  }
}

void PacksPanel::AddProperty(Object& list, const std::string& name, const std::string& percent) const {
  const Ref<Object> row = Instantiate(propertyRow, list);
  row->Child("Name")->Get<Text>()->Set(name);
  row->Child("Value")->Get<Text>()->Set(percent + "%");
}

void PacksPanel::Press() {
  // Buy returns without a message for a pack that is off sale, so the panel closes here instead.
  if (!deal->IsOnSale()) return SetActive(false);
  deal->Buy([this] { BuySucceedEvent(); });
}

void PacksPanel::BuySucceedEvent() {
  SetActive(false);
  const auto skinPage = FindInWorld<SkinPanel>();
  // The skin page may not be in the world, and a pack without skins changes nothing on it.
  if (skinPage && !deal->record.skinID.empty()) skinPage->StoreBuyToUpdate(PacksName(ToInt(pack)));
}

void WeaponPacksPanel::Initialized(const StoreInfoPacks& record) {
  PacksPanel::Initialized(record);
  const ArsenalInfoLevel offered = Tables().arsenalAssets.GetArsenalInfoLevel(IdOf(GunName::AK47_Gold), 1);
  const ArsenalInfoLevel starting = Tables().arsenalAssets.GetArsenalInfoLevel(IdOf(GunName::MP5), 1);
  const auto compare = [this](const char* key, float value, float base) {
    // The gain is relative to the starting gun and loses its fraction: 40 against 30 gives 33, and
    // 20 against 30 gives -33. A base of zero gets no row, which avoids the division.
    if (base > 0) AddProperty(*gains, MainText(key), fmt::format("{:.0f}", std::trunc((value - base) / base * 100)));
  };
  compare("Damage", float(offered.damage), float(starting.damage));
  compare("Clip", float(offered.clip), float(starting.clip));
  compare("HeadshootMultiply", offered.headshot, starting.headshot);
}

// Doesn't call the base version, so a SkinPanel isn't told of this purchase.
void WeaponPacksPanel::BuySucceedEvent() {
  SetActive(false);
  (*UpdateArsenalAction)();
  // Listeners serve one purchase; whoever wants to hear of the next has to connect again.
  UpdateArsenalAction->Clear();
}

}  // namespace game
