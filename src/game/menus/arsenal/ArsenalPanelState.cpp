// What the arsenal says and offers about the selected weapon or prop.

#include "game/menus/arsenal/ArsenalPanel.h"

#include "engine/core/Strings.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/menus/arsenal/ArsenalItem.h"
#include "game/menus/arsenal/Properties.h"

namespace game {
namespace {

// The weapons that no gold can buy, and the levels that give them.
const std::map<GunName, int> kUnlockLevels{
    {GunName::BenelliM4, 11}, {GunName::SCAR, 70},        {GunName::P90, 90}, {GunName::MachineGun, 110},
    {GunName::M870, 130},     {GunName::M4GL530, 160},    {GunName::AWM, 80}, {GunName::BarrettM82A1, 100},
    {GunName::MK14EBR, 150},  {GunName::KAR98K_Gold, 170}};

std::string LevelLabel(int level) { return "Lv." + std::to_string(level); }

std::vector<PropertyLine> WeaponLines(const ArsenalItem& item) {
  using enum GunPropertiesType;
  // The fifth line depends on the class: rate of fire for a rifle, zoom speed for a sniper.
  const GunPropertiesType speed = item.Class() == GunType::Rifle ? FireRate : ZoomSpeed;
  std::vector<PropertyLine> lines;
  for (const GunPropertiesType property : {Damage, Clip, ReloadRate, StabilizeValue, speed, Headshoot}) {
    lines.push_back(WeaponProperty(item.Info().id, property));
    // The gain of a next level is left out for a weapon the player cannot level yet.
    if (!item.IsOwned()) lines.back().gain.clear();
  }
  return lines;
}

}  // namespace

void ArsenalPanel::SetState() {
  const ArsenalItem& item = *pitchOnArsenalItem;
  const Sheet& sheet = item.IsProp() ? prop : weapon;
  weapon.group->SetActive(!item.IsProp());
  prop.group->SetActive(item.IsProp());
  sheet.nameTxt->Set(GetText(LanguageModel::Weapon, item.Info().id + "Name"));
  sheet.descriptionTxt->Set(GetText(LanguageModel::Weapon, item.Info().id + "Des"));
  sheet.levelTxt->Owner().Parent()->SetActive(item.IsOwned());
  particle->SetActive(item.IsOwned());
  // Both are hidden first and the branch below turns on what applies; otherwise the offer of the
  // item selected before would stay.
  unlockBtn->SetActive(false);
  unlockCondition->SetActive(false);

  item.IsProp() ? SetPropProperties() : SetWeaponState();
  // Comes last, since the branch above decides whether the button is there to point at.
  if (guideArsenalPanel) guideArsenalPanel->SetActive(equipBtn1->IsActive());
}

void ArsenalPanel::SetWeaponState() {
  const ArsenalAssets& arsenal = Tables().arsenalAssets;
  const ArsenalItem& item = *pitchOnArsenalItem;
  const std::string& id = item.Info().id;
  const bool owned = item.IsOwned();
  ShowProperties(*weapon.properties, WeaponLines(item));
  weapon.nameTxt->Frame().SetAnchoredPosition(owned ? nameWhenOwned : nameWhenLocked);
  weapon.levelTxt->Set(LevelLabel(arsenal.GetCurLevel(id)));
  // An owned weapon shows either this button or the maxed sign, and one not owned shows neither.
  weapon.levelUpBtn->SetActive(owned && !arsenal.MaxLevel(id));
  weapon.levelUpPriceTxt->Set(arsenal.GetNextArsenalInfoLevel(id).price);
  weapon.maxed->SetActive(owned && arsenal.MaxLevel(id));
  skinBtn->SetActive(owned && !item.Info().skinIds.front().empty());

  // With a single weapon of the class there is nothing to choose, so the equip buttons appear from
  // the second one on.
  const bool hasChoice = owned && arsenal.GetHasWeaponID(item.Class()).size() > 1;
  equipBtn1->SetActive(hasChoice);
  equipBtn2->SetActive(hasChoice);
  if (!owned) ShowOffer();
}

void ArsenalPanel::ShowOffer() {
  const ArsenalInfo& info = pitchOnArsenalItem->Info();
  // The id is a number in text form, which is turned into a GunName for the lookup. A weapon found
  // here, such as SCAR with level 70, shows that level and never gets a price or an unlock button.
  const auto gift = kUnlockLevels.find(GunName(ToInt(info.id)));
  if (gift != kUnlockLevels.end()) return ShowUnlockLevel(gift->second);

  unlockBtn->SetActive(true);
  // Follows the same rule as Unlock: a price of -1 reads as the way to the store and hides the
  // price, while 0 still shows one.
  unlockTxt->Set(MainText(info.price < 0 ? "ToStore" : "Unlock"));
  priceTxt->Set(info.price);
  priceTxt->Owner().Parent()->SetActive(info.price >= 0);
}

void ArsenalPanel::SetPropProperties() {
  const PropAssets& props = Tables().propAssets;
  const std::string& id = pitchOnArsenalItem->Info().id;
  const bool owned = pitchOnArsenalItem->IsOwned();
  // Empty both at the top level and for a prop not owned, so the maxed sign below asks for
  // ownership as well.
  const PropInfo* next = owned ? props.GetNextPropInfo(id) : nullptr;
  ShowProperties(*prop.properties, PropProperties(props.GetCurPropInfo(id), next));
  prop.levelTxt->Set(LevelLabel(props.GetCurLevel(id)));
  prop.levelUpBtn->SetActive(next != nullptr);
  prop.maxed->SetActive(owned && !next);
  if (next) prop.levelUpPriceTxt->Set(next->price);
  // Props have no purchase here; one not owned just names the level that brings it.
  if (!owned) ShowUnlockLevel(PropAssets::GetNeetCompleteLevel(PropType(ToInt(id))));
}

void ArsenalPanel::ShowUnlockLevel(int level) {
  unlockCondition->SetActive(true);
  unlockCondition->Set(FillIn(MainText("InLevelUnlock"), level));
}

}  // namespace game
