/*
 * Shows the equipped weapon's model on a displayed character, hides the others and applies the
 * skin in use. It runs when the object is enabled and whenever ChangeWeaponAction is raised. The
 * view decides which weapon is held, so roleView must be set before either happens.
 */
#include "game/menus/showcase/PlayerWeaponObj.h"

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"
#include "game/menus/map/MenuUI.h"

namespace game {

REGISTER_COMPONENT(PlayerWeaponObj);

void PlayerWeaponObj::Describe(Fields& fields) {
  fields("roleView", roleView)("weaponAllObjs", weaponAllObjs)("animator", animator);
}

void PlayerWeaponObj::OnCreate() { GameEvenet::ChangeWeaponAction->Connect(this, &PlayerWeaponObj::UpdateWeapon); }

void PlayerWeaponObj::UpdateWeapon() {
  // Other views can skip this while hidden, since OnEnable catches up; the GameReady view updates
  // even when inactive.
  if (roleView != RoleViewEnum::GameReady && !IsActive()) return;

  const std::string id = WeaponToHold();
  // An empty first skin id marks a weapon without skins. The list itself must not be empty.
  const bool hasSkins = !Tables().arsenalAssets.Row(id).skinIds.front().empty();
  for (const WeaponAllObj& weapon : weaponAllObjs) {
    weapon.weaponObj->SetActive(weapon.id == id);
    if (weapon.id != id || !hasSkins) continue;
    CommonKit::SetWeaponSkin(weapon.weaponObj->FindAllInTree<MeshRenderer>(Search::All),
                             Tables().skinMgr.GetUseSkinID(id));
  }

  if (roleView != RoleViewEnum::Scene) return;
  const std::string role = NameOf(Tables().roleAssets.GetCurUseRoleType());
  // For a role named Alice, the BenelliM4 plays "Alice_shotgun_scene" and other weapons play
  // "Alice_scene".
  animator->Play(role + (id == IdOf(GunName::BenelliM4) ? "_shotgun_scene" : "_scene"));
}

std::string PlayerWeaponObj::WeaponToHold() const {
  const bool forLevel = roleView == RoleViewEnum::GameReady && MenuUI::Ins();
  // Only the GameReady view follows the open level's gun type; without the map it falls back to a
  // rifle.
  const GunType type = forLevel ? GameMgr::Ins()->GetCustomLevelCfg(MenuUI::Ins()->openLevel).GunType : GunType::Rifle;
  return Tables().arsenalAssets.GetCurEquipedId(type, 1);
}

}  // namespace game
