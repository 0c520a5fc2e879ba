/*
 * Shows one weapon or prop as an entry of an arsenal list. Init must come first, since the
 * ownership tests and Refresh read the table row it stores. Lock and badge are not kept up to date
 * by themselves: whoever changes the save calls Refresh afterwards.
 */
#include "game/menus/arsenal/ArsenalItem.h"

#include "engine/core/Strings.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"

namespace game {

REGISTER_COMPONENT(ArsenalItem);

void ArsenalItem::Describe(Fields& fields) {
  fields("nameTxt", nameTxt)("iconImg", iconImg)("equiped", equiped)("lockImg", lockImg);
}

void ArsenalItem::Init(const ArsenalInfo& info) {
  arsenalInfo = &info;
  Owner().name = info.id;
  nameTxt->Set(GetText(LanguageModel::Weapon, info.id + "Name"));
  iconImg->SetSpriteAtNativeSize(GetSprite(info.resName));
  Refresh();
}

void ArsenalItem::SetState(game::WeaponState weaponState) {
  WeaponState = weaponState;
  equiped->SetActive(weaponState != game::WeaponState::None);
  const char* badge = weaponState == game::WeaponState::First ? "FirstWeapon" : "SecondWeapon";
  equiped->GetInTree<Text>(Search::All)->Set(MainText(badge));
}

void ArsenalItem::SetSelected(bool selected) {
  Get<Image>()->sprite = GetSprite(selected ? "frame_color2" : "frame_color");
}

void ArsenalItem::Refresh() {
  lockImg->SetActive(!IsOwned());
  const auto isIn = [&](int slot) { return Tables().arsenalAssets.GetCurEquipedId(Class(), slot) == Info().id; };
  // Slot 1 is asked first, so a weapon found in both would carry the badge of the first.
  SetState(isIn(1) ? game::WeaponState::First : isIn(2) ? game::WeaponState::Second : game::WeaponState::None);
}

bool ArsenalItem::IsProp() const { return Info().Kind() != ArsenalType::Rifle && Info().Kind() != ArsenalType::Sniper; }

bool ArsenalItem::IsOwned() const {
  return Contains(IsProp() ? Tables().propAssets.GetHasPropID() : Tables().arsenalAssets.GetHasWeaponID(Class()),
                  Info().id);
}

// Whatever is not a rifle counts as a sniper, props included, which is why IsOwned asks IsProp
// before it uses the class.
GunType ArsenalItem::Class() const { return Info().Kind() == ArsenalType::Rifle ? GunType::Rifle : GunType::Sniper; }

}  // namespace game
