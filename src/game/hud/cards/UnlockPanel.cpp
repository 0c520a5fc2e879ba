/*
 * Fills and closes the card that presents something new. Both forms of InitPanel begin with Reset,
 * which clears what the last use left behind and stores the closing action, and then choose the
 * background, the turning model and the texts. ShowProperties belongs after InitPanel, since Reset
 * hides the rows it adds. Close hides the card and then runs the stored action.
 */
#include "game/hud/cards/UnlockPanel.h"

#include "engine/scene/World.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/showcase/Rot.h"
#include "game/menus/showcase/WeaponCamera.h"

namespace game {
namespace {

constexpr int kGiftIndex = 1;

// Empty for a prop without a show model.
std::string ModelOf(PropType prop) {
  switch (prop) {
    case PropType::Grenade:
      return "Grenade_show";
    case PropType::Electric:
      return "Electric_show";
    case PropType::Rocket:
      return "Rocket_show";
    case PropType::Unlimited:
      return "UnlimitedBullet_show";
    case PropType::Painkiller:
      return "Painkiller_show";
    case PropType::BaseballBat:
      return "BaseballBat_show";
    default:
      return {};
  }
}

}  // namespace

REGISTER_COMPONENT(UnlockPanel);

void UnlockPanel::Describe(Fields& fields) {
  fields("bg1", bg1)("bg2", bg2)("bg3", bg3)("titleTxt", titleTxt)("nameTxt", nameTxt)("descriptionTxt",
                                                                                       descriptionTxt);
  fields("rot", rot)("closeBtn", closeBtn)("closeTxt", closeTxt)("skinProperties", skinProperties)("item", item);
}

void UnlockPanel::OnCreate() { closeBtn->onClick.Connect(this, &UnlockPanel::Close); }

void UnlockPanel::InitPanel(const std::string& gunID, const std::string& skinID, Action ac) {
  Reset(bg1, std::move(ac));
  // Set after Reset, which turns it off; Close reads it to play the pickup sound.
  isWeapon = true;
  const ArsenalInfo& weapon = Tables().arsenalAssets.Row(gunID);
  MainUI::Ins()->WeaponCamera->InitWeapon(rot, weapon.resName, skinID, true);
  // The first skin in a weapon's list stands for the weapon itself, so the card announces a weapon
  // for it and a skin for any other. The list must not be empty.
  if (skinID == weapon.skinIds.front()) {
    SetTexts("GetWeapon", GetText(LanguageModel::Weapon, gunID + "Name"), "Equip");
  } else {
    SetTexts("GetSkin", GetText(LanguageModel::Skin, skinID), "Equip");
  }
}

void UnlockPanel::InitPanel(PropType pt, int propCount, Action ac, int index) {
  const bool inLobby = GameMgr::Ins()->gameState == GameState::Home;
  const bool opensRocketLevel = pt == PropType::Rocket && !inLobby;
  // A rocket outside the lobby gets bg2 whatever the index. Otherwise index 1 gives bg1 and any
  // other gives bg3, so a rocket with index 1 shows bg1 in the lobby.
  Reset(opensRocketLevel ? bg2 : index == kGiftIndex ? bg1 : bg3, std::move(ac));
  // The lobby uses a rocket model of its own, "Rocket_show1". ModelOf has a name for Rocket, so
  // the "1" never stands alone and the emptiness test below holds.
  const std::string model = ModelOf(pt) + (pt == PropType::Rocket && inLobby ? "1" : "");
  // Without a model the turning stand is hidden and the weapon camera isn't set up, as there is
  // nothing to load.
  rot->SetActive(!model.empty());
  if (!model.empty()) MainUI::Ins()->WeaponCamera->InitWeapon(rot, model, "", !opensRocketLevel);
  const std::string name = GetText(LanguageModel::Weapon, IdOf(pt) + "Name");
  if (opensRocketLevel) {
    SetTexts("Endless", name, "Start");
  } else {
    // Three of a prop read as its name followed by "X3".
    SetTexts("GetProp", fmt::format("{}  X{}", name, propCount), inLobby ? "Confirm" : "Equip");
  }
  descriptionTxt->Set(GetText(LanguageModel::Weapon, IdOf(pt) + "Des"));
}

void UnlockPanel::Reset(Ref<Object> background, Action ac) {
  // Exactly the background passed in stays on, which also switches off the one from the last use.
  for (const Ref<Object>& each : {bg1, bg2, bg3}) each->SetActive(each == background);
  descriptionTxt->Set("");
  skinProperties->SetActive(false);
  rot->SetActive(true);
  endAction = std::move(ac);
  isWeapon = false;
  PlaySound("LevelUp");
}

void UnlockPanel::SetTexts(std::string_view titleKey, std::string name, std::string_view closeKey) {
  titleTxt->Set(MainText(titleKey));
  nameTxt->Set(std::move(name));
  closeTxt->Set(MainText(closeKey));
}

void UnlockPanel::ShowProperties(const std::string& skinID) {
  // The rows take the place of the description, so it is emptied.
  descriptionTxt->Set("");
  skinProperties->SetActive(true);
  // Rows from an earlier skin go first, or the new ones would pile up below them.
  for (const Ref<Object>& row : skinProperties->Children()) row->Destroy();
  for (const SkinBonus& bonus : Tables().skinMgr.GetSkinInfo(skinID).Bonuses())
    AddRow(bonus.key, fmt::format("{}{}", bonus.value, bonus.percent ? "%" : ""));
}

void UnlockPanel::AddRow(std::string_view key, std::string value) {
  const Ref<Object> row = Instantiate(item, skinProperties);
  row->Child("Name")->Get<Text>()->Set(MainText(key));
  row->Child("Value")->Get<Text>()->Set(std::move(value));
}

void UnlockPanel::Close() {
  // Hiding comes before the action, because hiding afterwards would put away a card that the
  // action has just opened.
  SetActive(false);
  MainUI::Ins()->WeaponCamera->SetActive(false);
  if (isWeapon) PlaySound("ItemPickup");
  // The action may open this card again.
  if (const Action action = std::exchange(endAction, nullptr)) action();
}

}  // namespace game
