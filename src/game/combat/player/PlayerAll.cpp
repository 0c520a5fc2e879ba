/*
 * Shows one character by switching the models that share a skeleton, and can play the pose that
 * suits the view. OnCreate turns the list of models into a map by PlayerType, which ChangeRole
 * walks in full on each change.
 */
#include "game/combat/player/PlayerAll.h"

#include "engine/anim/Animator.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"
#include "game/menus/map/MenuUI.h"

namespace game {
namespace {

bool SniperLevelIsNext() { return GameMgr::Ins()->GetLevelCfg(MenuUI::Ins()->openLevel).GunType == GunType::Sniper; }

std::string PoseName(PlayerType playerType, RoleViewEnum view) {
  std::string pose = NameOf(playerType);
  if (Tables().arsenalAssets.GetCurEquipedName(GunType::Rifle, 1) == GunName::BenelliM4) pose += "_shotgun";
  // A sniper level replaces the whole name, whatever the character or rifle. Otherwise the parts
  // add up: a character with the shotgun in slot 1 gets its name plus "_shotgun_ready".
  if (view == RoleViewEnum::GameReady) return SniperLevelIsNext() ? "SniperCommon" : pose + "_ready";
  return pose + (view == RoleViewEnum::Frends ? "_frends" : "_scene");
}

}  // namespace

REGISTER_COMPONENT(PlayerAll);

void PlayerAll::OnCreate() {
  animator = Get<Animator>();
  // If a type is listed twice, emplace keeps the first entry.
  for (const PlayerAllInfo& info : playerAllInfos) playerAllInfosDict.emplace(info.playerType, info.playerModels);
}

void PlayerAll::ChangeRole(PlayerType playerType, bool hasShowAni, RoleViewEnum roleViewEnum) {
  // Every entry is visited so that the former character goes off; a type without an entry leaves
  // all of them hidden.
  for (const auto& [type, models] : playerAllInfosDict) {
    for (const Ref<Object>& model : models) model->SetActive(type == playerType);
  }
  if (hasShowAni && IsActive()) animator->Play(PoseName(playerType, roleViewEnum));
}

void PlayerAll::ChangeCurUseRole(const RoleInfo& /*roleInfo*/) {
  ChangeRole(Tables().roleAssets.GetCurUseRoleType(), true, RoleViewEnum::Scene);
}

}  // namespace game
