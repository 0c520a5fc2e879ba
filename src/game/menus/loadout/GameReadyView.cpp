/*
 * Prepares a level's loadout screen and leads into the level or back to the map. Each opening is
 * expected to call Initialized, which takes the level from MenuUI's openLevel and fills the weapon
 * tiles, the character's name and the picture. While the view exists, role switches and granted
 * packs update the name and the prop counts through the connections made in OnCreate. StartUI
 * supplies the picture and the camera behind it.
 */
#include "game/menus/loadout/GameReadyView.h"

#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/loadout/GameReadyItems.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "game/menus/roles/RolePanel.h"
#include "game/menus/showcase/RoleCamera.h"
#include "game/store/UserData.h"
#include "game/store/packs/PackDeal.h"
#include "game/store/quickbuy/BuyItemPanel.h"

namespace game {
namespace {

// Slots count from 1. An empty slot gives a null weapon, and its tile is hidden instead of being
// filled.
void ShowSlot(GameReadyUseWeaponItem& tile, GunType type, int slot) {
  const ArsenalInfo* weapon = Tables().arsenalAssets.GetCurEquipedArsenalInfo(type, slot);
  tile.SetActive(weapon != nullptr);
  if (weapon)
    tile.Initialized(GetSprite(weapon->resName), GetText(LanguageModel::Weapon, weapon->id + "Name"), weapon->Kind());
}

}  // namespace

REGISTER_COMPONENT(GameReadyView);

void GameReadyView::Describe(Fields& fields) {
  fields("UseWeapon1", UseWeapon1)("UseWeapon2", UseWeapon2)("roleImg", roleImg)("nameTxt", nameTxt);
  fields("backBtn", backBtn)("startGameBtn", startGameBtn)("switchBtn", switchBtn);
}

void GameReadyView::OnCreate() {
  backBtn->onClick.Connect(this, &GameReadyView::Back);
  startGameBtn->onClick.Connect(this, &GameReadyView::StartGame);
  switchBtn->onClick.Connect(this, [] { StartUI::Ins()->OpenFrends(); });
  RolePanel::SwitchRoleAction->Connect(this, &GameReadyView::UpdateRoleName);
  PackDeal::granted->Connect(this, &GameReadyView::UpdatePropItemCount);
}

// Lets go of the camera's texture; Initialized has to set it again for the next showing.
void GameReadyView::OnDisable() {
  if (roleImg) roleImg->texture.reset();
}

void GameReadyView::Initialized() {
  const GunType type = GameMgr::Ins()->GetCustomLevelCfg(MenuUI::Ins()->openLevel).GunType;
  ShowSlot(*UseWeapon1, type, 1);
  ShowSlot(*UseWeapon2, type, 2);
  UpdateRoleName(Tables().roleAssets.GetCurUseRole());

  // ShowRoleView makes roleCamera if there is none yet, so it must run before the dereference on
  // the next line.
  roleImg->texture = StartUI::Ins()->ShowRoleView(RoleViewEnum::GameReady);
  RoleCamera& stage = *StartUI::Ins()->roleCamera;
  stage.audience = Owner();
  stage.ShowRoleInUse(RoleViewEnum::GameReady);
}

void GameReadyView::UpdatePropItemCount() {
  for (const auto& tile : Owner().FindAllInTree<GameReadyPropItem>()) tile->UpdateUIData();
}

void GameReadyView::ShowBuyItemPanel(PropType pt) {
  ShowOnTop(buyItemPanel, "UI/GameReady/BuyItemPanel", Owner().Parent()).Initialized(pt);
}

void GameReadyView::UpdateRoleName(const RoleInfo& roleInfo) {
  nameTxt->Set(GetText(LanguageModel::Role, roleInfo.id + "Name"));
}

// The map was left switched on under this view, so hiding the view is enough to return to it.
void GameReadyView::Back() {
  SetActive(false);
  MainUI::Ins()->userData->ShowALL();
  MainUI::Ins()->storeBtn->SetActive(false);
}

void GameReadyView::StartGame() {
  PlaySound("GoodClick");
  GameMgr::Ins()->InitLevel(MenuUI::Ins()->openLevel, LevelMode::Level);
  MenuUI::Ins()->SetActive(false);
  SetActive(false);
}

}  // namespace game
