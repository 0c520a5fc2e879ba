/*
 * Keeps a flag for each kind of promotion and raises it once the player owns what is offered.
 * Update only ors ownership in, so a flag that a closed popup has set stays set.
 */
#include "game/menus/popups/PopupState.h"

#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"

namespace game {
namespace {

constexpr const char* kGoldShotgunSkin = "100203";

}  // namespace

bool PopupState::IsOwned(PopupType pt) {
  switch (pt) {
    case PopupType::ToWeaponPacks:
      return PlayerPrefsData::HasKey(PlayerPrefsConfig::WEAPON_PACKS);
    case PopupType::ToShootgunSkin:
      return Tables().skinMgr.ContainSkinID(IdOf(GunName::BenelliM4), kGoldShotgunSkin);
    case PopupType::ToNewPlayerPacks:
      return PlayerPrefsData::HasKey(PlayerPrefsConfig::NEW_PLAYER_PACKS);
    case PopupType::ToRoleAlice:
      return Tables().roleAssets.JudgeHasRole(IdOf(PlayerType::Alice));
    // A box is nothing to own, so only the popup itself can complete this kind.
    case PopupType::ToBox:
      break;
  }
  return false;
}

void PopupState::Update() {
  using enum PopupType;
  for (const PopupType pt : {ToWeaponPacks, ToShootgunSkin, ToNewPlayerPacks, ToRoleAlice}) Complete(pt) |= IsOwned(pt);
}

bool& PopupState::Complete(PopupType pt) {
  // The enum value is the index, so this order must match PopupType. A value past the last entry
  // throws.
  const std::array byType{&boxComplete, &weaponPacksComplete, &shootgunSkinComplete, &newPlayerPacksComplete,
                          &roleAliceComplete};
  return *byType.at(std::size_t(pt));
}

}  // namespace game
