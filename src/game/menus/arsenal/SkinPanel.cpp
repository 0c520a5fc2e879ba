/*
 * Lets the player browse one weapon's skins on a 3D model and get or equip the selected one.
 * InitSkinInfo sets the weapon, loads its model and builds a toggle per skin; a toggle that goes
 * on calls Select, which stores the skin id and redraws the panel through SetSkinState. Buy and
 * Equip change the saved state and then call SetSkinState again, so the widgets are derived from
 * the skin manager and not tracked separately. A skin that is not owned is offered by ShowOffer,
 * whose choice of pack or diamonds decides what Buy does.
 */
#include "game/menus/arsenal/SkinPanel.h"

#include "engine/scene/World.h"
#include "game/foundation/Config.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/menus/arsenal/Properties.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/showcase/Rot.h"
#include "game/menus/showcase/WeaponCamera.h"
#include "game/store/StorePanel.h"
#include "game/store/UserData.h"

namespace game {
namespace {

const std::string kCustomSkin = "100202";

// A pack holds one skin per weapon, so the skin id must match too. If both packs held it, the
// first in the list would win.
std::optional<PacksName> PackThatSells(const std::string& gunId, const std::string& skinId) {
  for (const PacksName pack : {PacksName::NewPlayerPacks, PacksName::GoldBenelliM4Packs}) {
    const auto skins = Tables().storeAssets.GetPacksAllSkins(pack);
    if (skins.contains(gunId) && skins.at(gunId) == skinId) return pack;
  }
  return std::nullopt;
}

// Only two skins are tied to a level; for the rest there is no value, and ShowOffer puts them on
// sale.
std::optional<int> LevelThatGives(const std::string& gunId, const std::string& skinId) {
  if (gunId == IdOf(GunName::MP5) && skinId == Config::MP5_SKIN_ID) return Config::GIVE_MP5_SKIN;
  if (gunId == IdOf(GunName::KAR98K) && skinId == Config::KAR98K_SKIN_ID) return Config::GIVE_98K_SKIN;
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(SkinPanel);

void SkinPanel::Describe(Fields& fields) {
  fields("SkinParent", SkinParent)("rot", rot)("CloseBtn", CloseBtn);
  fields("buySkinBtn", buySkinBtn)("buySkinTxt", buySkinTxt)("priceTxt", priceTxt);
  fields("unlockConditionTxt", unlockConditionTxt)("equipSkinBtn", equipSkinBtn)("equiped", equiped);
  fields("skinNameTxt", skinNameTxt)("gunNameTxt", gunNameTxt)("properties", properties)("noBonus", noBonus);
}

void SkinPanel::OnCreate() {
  buySkinBtn->onClick.Connect(this, &SkinPanel::Buy);
  equipSkinBtn->onClick.Connect(this, &SkinPanel::Equip);
  CloseBtn->onClick.Connect(this, &SkinPanel::Close);
}

void SkinPanel::InitSkinInfo(const ArsenalInfo& arsenalInfo) {
  pitchOnGunID = arsenalInfo.id;
  const std::string inUse = Tables().skinMgr.GetUseSkinID(pitchOnGunID);
  gunNameTxt->Set(GetText(LanguageModel::Weapon, pitchOnGunID + "Name"));
  // Loads the model before any toggle goes on, because Select merely changes the skin of the
  // weapon already in front of the camera.
  ShowModel(inUse);

  // The map is emptied before the old toggles go, so it holds nothing but the new weapon's skins
  // afterwards. Each toggle is hidden as well as destroyed, so that it does not show beside its
  // successors.
  for (const auto& [id, toggle] : std::exchange(skinToggleDic, {})) {
    toggle->SetActive(false);
    toggle->Owner().Destroy();
  }
  for (const std::string& skinId : arsenalInfo.skinIds) AddToggle(skinId);
  // Switching the toggle on is what leads to Select and fills the rest of the panel. A skin in use
  // that has no toggle gives way to the first one, so the weapon needs at least one skin.
  skinToggleDic.at(skinToggleDic.contains(inUse) ? inUse : arsenalInfo.skinIds.front())->SetOn(true);
}

void SkinPanel::AddToggle(const std::string& skinId) {
  const Ref<Object> item = Instantiate("UI/SkinItem", SkinParent);
  item->name = skinId;
  item->Child("Icon")->Get<Image>()->sprite = GetSprite(Tables().skinMgr.GetResName(skinId));
  item->Child("Name")->Get<Text>()->Set(GetText(LanguageModel::Skin, skinId));
  skinToggleDic[skinId] = item->Get<Toggle>();
  // The id is captured by value because the callback outlives this call. Going off is ignored: the
  // toggle that goes on does the work.
  skinToggleDic[skinId]->onChange.Connect(this, [this, skinId](bool on) {
    if (on) Select(skinId);
  });
}

void SkinPanel::ShowModel(const std::string& skinId) {
  MainUI::Ins()->WeaponCamera->InitWeapon(rot, Tables().arsenalAssets.GetResName(pitchOnGunID), skinId, true);
}

void SkinPanel::Select(const std::string& skinId) {
  // Stored first, since SetSkinState reads the selection from this member.
  pitchOnSkinID = skinId;
  SetSkinState();
  MainUI::Ins()->WeaponCamera->ChangeSkin(skinId);
  skinNameTxt->Set(GetText(LanguageModel::Skin, skinId));
  PlaySound("菜单Click 2");
}

void SkinPanel::SetSkinState() {
  const SkinMgr& skins = Tables().skinMgr;
  std::vector<PropertyLine> bonuses;
  for (const auto& [name, percent] : skins.GetSkinPropertyNameAndValue(pitchOnSkinID))
    bonuses.push_back({name, percent + "%", ""});
  ShowProperties(*properties, bonuses);
  noBonus->SetActive(bonuses.empty());

  // Exactly one of three cases holds: in use shows the mark, owned but not in use shows the equip
  // button, and not owned leaves it to ShowOffer.
  const bool owned = skins.ContainSkinID(pitchOnGunID, pitchOnSkinID);
  const bool inUse = skins.GetUseSkinID(pitchOnGunID) == pitchOnSkinID;
  equiped->SetActive(owned && inUse);
  equipSkinBtn->SetActive(owned && !inUse);
  // Both offers are cleared here because ShowOffer only turns one on and never turns the other
  // off.
  buySkinBtn->SetActive(false);
  unlockConditionTxt->SetActive(false);
  if (!owned) ShowOffer();
  UseState();
}

// A pack takes precedence over a level, and a level over a price in diamonds. The level case
// returns early and so leaves the buy button hidden.
void SkinPanel::ShowOffer() {
  toStoreType = PackThatSells(pitchOnGunID, pitchOnSkinID);
  if (const auto level = LevelThatGives(pitchOnGunID, pitchOnSkinID); level && !toStoreType) {
    unlockConditionTxt->SetActive(true);
    return unlockConditionTxt->Set(FillIn(MainText("InLevelUnlock"), *level));
  }
  buySkinBtn->SetActive(true);
  buySkinTxt->Set(MainText(toStoreType ? "ToStore" : "Buy"));
  priceTxt->Set(Tables().skinMgr.GetSkinInfo(pitchOnSkinID).Price);
  // The price's parent is hidden, not just its text, when the button leads to a pack.
  priceTxt->Owner().Parent()->SetActive(!toStoreType);
}

void SkinPanel::UseState() {
  const SkinMgr& skins = Tables().skinMgr;
  for (const auto& [id, toggle] : skinToggleDic) {
    toggle->Owner().Child("Lock")->SetActive(!skins.ContainSkinID(pitchOnGunID, id));
    toggle->Owner().Child("Use")->SetActive(skins.GetUseSkinID(pitchOnGunID) == id);
  }
}

void SkinPanel::Buy() {
  StartUI& lobby = *StartUI::Ins();
  // Set by ShowOffer for the selected skin, so it is current whenever the buy button is visible.
  if (toStoreType) {
    lobby.OpenStore(StorePanel::kAtPacks);
    return lobby.storePanel->OpenPacksPanel(*toStoreType);
  }
  SkinMgr& skins = Tables().skinMgr;
  const int price = skins.GetSkinInfo(pitchOnSkinID).Price;
  // Having exactly the price is enough: at a price of 300, 299 diamonds lead to the diamond panel
  // and 300 buy the skin.
  if (VarnholtGame::Assets().Diamond.Get() < price) return lobby.ShowBuyDiamondPanel(price);

  (*MainUI::WorldCanvasActiveEvent)(false);
  MainUI::Ins()->UnlockWeapon(pitchOnGunID, pitchOnSkinID, nullptr, [this] { BackFromCard(); });
  // Payment and ownership are booked at once, without waiting for the card's callback.
  // SetSkinState comes last because it reads what the two skin calls have saved.
  MainUI::Ins()->userData->UpdateDate(AssetModelType::Diamond, -price);
  skins.SaveSkin(pitchOnGunID, pitchOnSkinID);
  skins.SetUseSkinID(pitchOnGunID, pitchOnSkinID);
  SetSkinState();
}

void SkinPanel::BackFromCard() {
  (*MainUI::WorldCanvasActiveEvent)(true);
  ShowModel(pitchOnSkinID);
  MainUI::Ins()->userData->ShowALL();
  // Comes after ShowALL, so the store button ends up hidden whatever that call turns on.
  MainUI::Ins()->storeBtn->SetActive(false);
}

void SkinPanel::Equip() {
  Tables().skinMgr.SetUseSkinID(pitchOnGunID, pitchOnSkinID);
  SetSkinState();
  PlaySound("菜单Cash");
}

void SkinPanel::Close() {
  // Listeners run while the panel is still active.
  closing();
  SetActive(false);
  PlaySound("菜单Click 2");
}

void SkinPanel::StoreBuyToUpdate(PacksName packsName) {
  // Selecting the same skin again rereads its ownership. The copy keeps the argument from
  // referring to the very member that Select assigns.
  if (Tables().storeAssets.GetPacksAllSkins(packsName).contains(pitchOnGunID)) Select(std::string(pitchOnSkinID));
}

void SkinPanel::ToCustomSkin() {
  // Does nothing when the present weapon has no such skin.
  if (skinToggleDic.contains(kCustomSkin)) skinToggleDic.at(kCustomSkin)->SetOn(true);
}

}  // namespace game
