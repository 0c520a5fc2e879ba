#include "game/menus/popups/PopupState.h"

#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"

namespace game {
namespace {

constexpr const char* kGoldShotgunSkin = "100203";

}  // namespace

void PopupState::Update() {
  roleAliceComplete |= Tables().roleAssets.JudgeHasRole(IdOf(PlayerType::Alice));
  shootgunSkinComplete |= Tables().skinMgr.ContainSkinID(IdOf(GunName::BenelliM4), kGoldShotgunSkin);
  weaponPacksComplete |= PlayerPrefsData::HasKey(PlayerPrefsConfig::WEAPON_PACKS);
  newPlayerPacksComplete |= PlayerPrefsData::HasKey(PlayerPrefsConfig::NEW_PLAYER_PACKS);
}

bool& PopupState::Complete(PopupType pt) {
  const std::array byType{&boxComplete, &weaponPacksComplete, &shootgunSkinComplete, &newPlayerPacksComplete,
                          &roleAliceComplete};
  return *byType.at(std::size_t(pt));
}

}  // namespace game
