// What the arsenal's buttons do.

#include "game/menus/arsenal/ArsenalPanel.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/World.h"
#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/menus/arsenal/ArsenalItem.h"
#include "game/menus/arsenal/SkinPanel.h"
#include "game/menus/loadout/GameReadyView.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/showcase/WeaponCamera.h"
#include "game/store/StorePanel.h"
#include "game/store/UserData.h"

namespace game {
namespace {

// Offers more gold when there is too little.
bool CanPay(int need) {
  // A balance equal to the price is enough.
  if (VarnholtGame::Assets().Gold.Get() >= need) return true;
  StartUI::Ins()->ShowBuyGoldPanel(need);
  return false;
}

// Does not check the balance itself, so CanPay has to come first.
void Pay(int need) { MainUI::Ins()->userData->UpdateDate(AssetModelType::Gold, -need); }

}  // namespace

void ArsenalPanel::Unlock() {
  const ArsenalInfo& info = pitchOnArsenalItem->Info();
  // A negative price marks a weapon that comes with a pack and leads to the store; a price of 0
  // goes on as an ordinary purchase.
  if (info.price < 0) {
    StartUI::Ins()->OpenStore(StorePanel::kAtPacks);
    return StartUI::Ins()->storePanel->OpenPacksPanel(PacksName::WeaponPacks);
  }
  if (!CanPay(info.price)) return PlaySound("BadClick");

  (*MainUI::WorldCanvasActiveEvent)(false);
  MainUI::Ins()->UnlockWeapon(info.id, Tables().skinMgr.GetUseSkinID(info.id), nullptr, [this] { BackReset(); });
  // Saved before EquipState, which redraws lock and badges from the save. Paying comes last, so
  // that the red points, worked out as the gold changes, already count the weapon as owned.
  Tables().arsenalAssets.SaveWeapon(pitchOnArsenalItem->Class(), info.id);
  EquipState(1);
  Pay(info.price);
}

void ArsenalPanel::LevelUpWeapon() {
  const std::string& id = pitchOnArsenalItem->Info().id;
  const int need = Tables().arsenalAssets.GetNextArsenalInfoLevel(id).price;
  if (!CanPay(need)) return;
  Tables().arsenalAssets.LevelUp(id);
  PayForLevel(need);
}

void ArsenalPanel::LevelUpProp() {
  const std::string& id = pitchOnArsenalItem->Info().id;
  const PropInfo* next = Tables().propAssets.GetNextPropInfo(id);
  // No next level means the prop is at its top; testing that first keeps the price from being read
  // and the gold offer from opening.
  if (!next || !CanPay(next->price)) return PlaySound("BadClick");
  Tables().propAssets.LevelUp(id);
  PayForLevel(next->price);
}

// After the level is saved, since the red points are worked out anew as the balance changes.
void ArsenalPanel::PayForLevel(int need) {
  Pay(need);
  SetState();
  MainUI::Ins()->GetLittleTips(MainText("LevelUpSucceed"));
  // Stopped first, so that a second level bought in quick succession starts the effect anew.
  levelUpParticle->Stop();
  levelUpParticle->Play();
  levelUpFlourish->Play();
  PlaySound("LevelUp");
}

void ArsenalPanel::Equip(int slot) {
  MainUI& ui = *MainUI::Ins();
  // Reads and clears the flag in one step, so only the first equipping ends the guide.
  if (std::exchange(StartUI::Ins()->hasGuideArsenal, false)) {
    if (guideArsenalPanel) guideArsenalPanel->Destroy();
    ui.userData->ShowALL();
    ui.storeBtn->SetActive(false);
  }
  EquipState(slot);
  ui.GetLittleTips(MainText("EquioSucceed"));
  PlaySound("菜单Cash");

  // The red points go by the weapons of slot 1.
  const Bindable<int>& gold = VarnholtGame::Assets().Gold;
  // Sends the signal with an unchanged balance, just to make its listeners work again.
  gold.changed(gold.Get());
}

void ArsenalPanel::EquipState(int slot) {
  Tables().arsenalAssets.SetUseGunID(pitchOnArsenalItem->Class(), pitchOnArsenalItem->Info().id, slot);
  // All items are redrawn, since the weapon that held the slot before must lose its badge.
  RefreshItems();
  SetState();
}

void ArsenalPanel::OpenSkins() {
  // Asked before ShowOnTop fills skinPanel. Connecting at each opening would make BackReset run
  // several times for one closing.
  const bool isNew = !skinPanel;
  ShowOnTop(skinPanel, "UI/SkinPanel", MainUI::Ins()->Owner()).InitSkinInfo(pitchOnArsenalItem->Info());
  if (isNew) skinPanel->closing.Connect(this, &ArsenalPanel::BackReset);
  PlaySound("菜单Click 2");
}

void ArsenalPanel::Close() {
  MainUI& ui = *MainUI::Ins();
  SetActive(false);
  PlaySound("菜单Click 2");
  ui.WeaponCamera->SetActive(false);
  ui.userData->ShowALL();
  // The loadout page may not exist when the arsenal closes.
  if (const auto loadout = FindInWorld<GameReadyView>()) loadout->Initialized();
  (*GameEvenet::ChangeWeaponAction)();
  ui.MainAudioEnable(true);
}

}  // namespace game
