/*
 * Runs the page where characters are viewed, bought and put to use. Start makes one item for each
 * role in the tables and files it in roleItemDict by id. Selections go through Select, which fills
 * the texts, changes the model on the stage and leaves buttons, marks and the dark look to
 * SetState. Buy and Use change the stored state and call SetState again. The stage is StartUI's
 * camera, shared with other views, so Back restores it.
 */
#include "game/menus/roles/RolePanel.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "game/combat/player/PlayerAll.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/menus/loadout/GameReadyView.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/roles/RoleItem.h"
#include "game/menus/showcase/RoleCamera.h"
#include "game/menus/showcase/Rot.h"
#include "game/store/UserData.h"

namespace game {
namespace {

RoleCamera& Stage() { return *StartUI::Ins()->roleCamera; }

}  // namespace

REGISTER_COMPONENT(RolePanel);

void RolePanel::Describe(Fields& fields) {
  fields("rot", rot)("roleItemParent", roleItemParent)("roleProperties", roleProperties);
  fields("nameTxt", nameTxt)("aboutTxt", aboutTxt)("sayingTxt", sayingTxt)("addDesTxt", addDesTxt)("tipsTxt", tipsTxt);
  fields("backBtn", backBtn)("buyBtn", buyBtn)("priceTxt", priceTxt)("useBtn", useBtn)("inUse", inUse);
}

// Every visit starts from the character in use, whichever the last one left selected.
void RolePanel::OnEnable() {
  rot->InitRawImage(StartUI::Ins()->ShowRoleView(RoleViewEnum::Frends));
  // The stage camera renders only while its audience is active, so it stops when this page is
  // hidden.
  Stage().audience = Owner();
  // While the list is still empty there is nothing to select; Start makes the first selection
  // after filling it.
  if (!roleItemDict.empty()) Select(Tables().roleAssets.GetCurUseRole().id);
}

void RolePanel::OnDisable() {
  if (rot) rot->InitRawImage(nullptr);
}

void RolePanel::InitRole() { Stage().ShowRoleInUse(RoleViewEnum::Frends); }

void RolePanel::Start() {
  backBtn->onClick.Connect(this, &RolePanel::Back);
  buyBtn->onClick.Connect(this, &RolePanel::Buy);
  useBtn->onClick.Connect(this, &RolePanel::Use);
  for (const RoleInfo& role : Tables().roleAssets.roleInfos) {
    const Ref<RoleItem> item = Instantiate("UI/Role/RoleItem", roleItemParent)->Get<RoleItem>();
    item->Initialized(role);
    // The id is copied into the handler, which runs long after this loop has ended.
    item->Get<Button>()->onClick.Connect(this, [this, id = role.id] { Select(id); });
    roleItemDict[role.id] = item;
  }
  Select(Tables().roleAssets.GetCurUseRole().id);
}

void RolePanel::Update() {
  if (rot->Drag) Stage().UpdateAngle();
}

Sequence RolePanel::CustomShowRole() {
  // Select throws on an id that is not in the list, so this waits until Start has filled it. Alice
  // then replaces the character in use as the selection.
  co_await Until([this] { return !roleItemDict.empty(); });
  Select(IdOf(PlayerType::Alice));
}

void RolePanel::Select(const std::string& id) {
  curPitchOnRoleItem = roleItemDict.at(id);
  const RoleInfo& role = curPitchOnRoleItem->Info();
  UpdateProperties(role);
  // The model changes before SetState runs, because SetState darkens or restores the materials of
  // what stands on the stage.
  Stage().playerAll->ChangeRole(role.Type(), true, RoleViewEnum::Frends);
  SetState();
}

void RolePanel::UpdateProperties(const RoleInfo& role) {
  const auto text = [](const std::string& key) { return GetText(LanguageModel::Role, key); };
  nameTxt->Set(text(role.id + "Name"));
  aboutTxt->Set(text(role.id + "About"));
  sayingTxt->Set(text(role.id + "Saying"));
  std::vector<std::string> talents;
  for (const std::string& talent : role.talentIds) talents.push_back(text("Talent" + talent));
  addDesTxt->Set(Join(talents, "\n"));
  // Hides the whole block around the text when the role has no talents.
  addDesTxt->Owner().Parent()->SetActive(!talents.empty());
  priceTxt->Set(role.price);
  roleProperties[0]->Initialized(MainText("HP"), std::to_string(role.hp));
  roleProperties[1]->Initialized(MainText("Damage"), std::to_string(role.damage));
  roleProperties[2]->Initialized(MainText("StabilizeValue"), std::to_string(role.stablity));
}

void RolePanel::SetState() {
  const RoleInfo& role = curPitchOnRoleItem->Info();
  const std::string& used = Tables().roleAssets.GetCurUseRole().id;
  for (const auto& [id, item] : roleItemDict) {
    id == role.id ? item->PitchOn() : item->PitchOff();
    id == used ? item->Use() : item->UnUse();
  }

  const bool owned = Tables().roleAssets.JudgeHasRole(role.id);
  // A role that unlocks at chapter 3 is locked while the highest chapter is 2: it shows the tip
  // and a dark model, with no buy button. At chapter 3 it can be bought. An owned role is never
  // locked, whatever the chapter.
  const bool locked = !owned && !curPitchOnRoleItem->IsOpen();
  inUse->SetActive(role.id == used);
  useBtn->SetActive(owned && role.id != used);
  buyBtn->SetActive(!owned && !locked);
  tipsTxt->SetActive(locked);
  tipsTxt->Set(FillIn(MainText("InChapterUnlock"), role.unlockChapter));
  locked ? Stage().SetBlackRole() : Stage().ResetRole();
}

void RolePanel::Buy() {
  const RoleInfo& role = curPitchOnRoleItem->Info();
  // A balance equal to the price is enough. With 99 diamonds and a price of 100, the diamond panel
  // opens and nothing is spent or unlocked.
  if (VarnholtGame::Assets().Diamond.Get() < role.price) return StartUI::Ins()->ShowBuyDiamondPanel(role.price);
  MainUI::Ins()->userData->UpdateDate(AssetModelType::Diamond, -role.price);
  Tables().roleAssets.UnLockRole(role.id);
  SetState();
}

void RolePanel::Use() {
  Tables().roleAssets.SaveCurUseRole(curPitchOnRoleItem->Info().id);
  SetState();
}

void RolePanel::Back() {
  MainUI::Ins()->userData->ShowALL();
  SetActive(false);
  // The loadout screen may not exist; if it does, it is set up again to take in the new choice.
  if (const auto loadout = FindInWorld<GameReadyView>()) loadout->Initialized();
  (*SwitchRoleAction)(Tables().roleAssets.GetCurUseRole());
  // A locked character may have been left dark, and ShowRoleView resets the materials only for the
  // Frends view, so other views would inherit the dark look.
  Stage().ResetRole();
  MainUI::Ins()->MainAudioEnable(true);
}

}  // namespace game
