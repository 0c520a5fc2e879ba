/*
 * Takes the display through a level, from the reset to the end of the camera intro and the first
 * tutorial. InitLevel hides the controls and rebuilds the ammunition display; FinishCameraRot
 * later brings the controls up and sets the player running. The tutorial goes from
 * FirstLevelGuideLeft to FirstLevelGuideRight to FirstLevelGuideComplete, which share
 * firstGuidePanel. LeaveLevel is the common clean-up, and InitLevel begins with it.
 */
#include "game/hud/MainUI.h"

#include "engine/anim/ClipPlayer.h"
#include "game/combat/player/Player.h"
#include "game/foundation/Config.h"
#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/bars/ConditionView.h"
#include "game/hud/bars/HeatShotCombo.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/bars/TopInfo.h"
#include "game/hud/bars/WeaponUI.h"
#include "game/hud/guides/Guides.h"
#include "game/hud/popups/CoinPopup.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/store/UserData.h"

namespace game {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastBeginnerLevel = 5;  // up to here the fire button calls attention to itself
constexpr float kLastHintSeconds = 7;

int CurLevel() { return GameMgr::Ins()->model.CurLevel; }

std::string ShootingHint(GunType type) {
  switch (type) {
    case GunType::Sniper:
      return MainText("SniperGuide");
    case GunType::Rifle:
      return MainText("RifleGuide");
    case GunType::Pistol:
      return MainText("PistolGuide");
    default:
      return {};
  }
}

}  // namespace

void MainUI::InitLevel(const Model& model) {
  // Comes first so that a result panel still waiting from the level before cannot open over the
  // new one.
  LeaveLevel();
  UnlimitedBulletTxt->Set("");
  MainAudioEnable(false);
  hasStar = true;
  ResetPlayerHit();
  userData->HideData();
  topInfo->HideHP();
  for (const Ref<Object>& object : {GameUI, OtherCanvas, MainKey}) object->SetActive(false);
  lookBtn->SetActive(false);
  MainCoin->SetActive(false);
  NoteGunType(model.GunType);

  FireBtn->Get<Image>()->SetEnabled(true);
  FireBtn->Get<ClipPlayer>()->Stop();
  FireDragImg->SetEnabled(false);
  PropImg->SetEnabled(false);
  AIM->SetActive(false);
  HeadShotCombo->Reset();
  ShowGuideShoot(false);
  EnableSight(true);
  propUI->InitLevel(model.GunType);
  UpdateClip();
  // UpdateClip does not touch the fill bar or its count, so they are set separately.
  UpdateRifleClip(model);
  DragPanel->SetActive(true);
}

void MainUI::NoteGunType(GunType type) {
  // The exchange stores the new type and returns the old one, so the flags are written only on a
  // change. LastGunType starts as Sniper, so beginning with a rifle or a pistol counts as a
  // change.
  if (std::exchange(LastGunType, type) == type) return;
  if (type == GunType::Rifle) PlayerPrefsData::SetInt("RifleUnlock", 1);
  if (type == GunType::Pistol) PlayerPrefsData::SetInt("PistolUnlock", 1);
}

void MainUI::LeaveLevel() {
  pendingPanel.Stop();
  HideSectionInfo();
  propUI->ClearGuide();
  propUI->CancelPainkiller();
  if (firstGuidePanel) firstGuidePanel->Owner().Destroy();
  // Cleared as well as destroyed, because ShowRifleInfo and FirstLevelGuideComplete decide by this
  // pointer.
  firstGuidePanel = nullptr;
}

void MainUI::FinishCameraRot() {
  ZombieMgr::Ins()->InitArrows();
  // In the treasure scene only the arrows are prepared; controls, running and tutorial are left
  // out.
  if (InTreasureScene()) return;
  HideSectionInfo();
  ShowControls();

  Player& player = *Player::Ins();
  player.Run(player.SetLookatWeight());
  const bool tutorialFollows = CurLevel() == Config::UNLOCK_FIRE_BOTTLE && !PlayerPrefsData::HasKey("UnlockElectric");
  if (!tutorialFollows) AimBtn->Click();
  // Must follow ShowControls, since it hides again the top info, the fire button and the gun
  // buttons that were just shown.
  FirstLevelGuideLeft();

  conditionView->SetActive(CurLevel() != kFirstLevel);
  if (CurLevel() != kFirstLevel) conditionView->Init();
}

void MainUI::ShowControls() {
  // During a pause the fire button is left as it is, while the rest of the controls still appear.
  if (GameMgr::Ins()->gameState != GameState::Pause) FireBtn->SetActive(true);
  GameUI->SetActive(true);
  OtherCanvas->SetActive(true);
  topInfo->SetActive(true);

  const bool ownGuns = !IsIssuedGun(GameMgr::Ins()->model.GunType);
  weaponUI->ShowBtn(ownGuns);
  ShowGunButtons(ownGuns);
  if (ownGuns) SetSight(Player::Ins()->arsenalInfo.id);
  propUI->UpdateProp();
  if (CurLevel() <= kLastBeginnerLevel) FireBtn->Get<ClipPlayer>()->Play("FireBtn");
}

void MainUI::UpdateZombieCount(const Model& model) { topInfo->UpdateKillCount(model.KillZombieCount); }

void MainUI::FirstLevelGuideLeft() {
  // The level is tested first, so another level never reaches SetFlag and cannot use up the flag.
  if (CurLevel() != kFirstLevel || !PlayerPrefsData::SetFlag("FirstGuide")) return;
  firstGuidePanel = PoolManager::Ins()->Clone("UI", "FirstGuidePanel", GameUI)->Get<FirstGuidePanel>();
  firstGuidePanel->SetState(true);
  ShowRifleInfo(false);
  topInfo->SetActive(false);
  FireBtn->SetActive(false);
  ShowGunButtons(false);
}

// To be called only while the panel made by FirstLevelGuideLeft exists.
void MainUI::FirstLevelGuideRight() {
  firstGuidePanel->SetState(false);
  FireBtn->SetActive(true);
  ShowGunButtons(true);
}

void MainUI::FirstLevelGuideComplete() {
  if (!firstGuidePanel) return;
  // The member is emptied before ShowRifleInfo(true) below, which would otherwise keep the counter
  // hidden. The panel itself is dismissed with a time of 7 seconds.
  std::exchange(firstGuidePanel, nullptr)->Dismiss(kLastHintSeconds);
  topInfo->SetActive(true);
  ShowRifleInfo(true);
}

// Hiding works in any level, but showing needs a tip level. A gun type without a hint of its own
// gets an empty text.
void MainUI::ShowGuideShoot(bool isShow) {
  if (!isShow) {
    if (GuideShoot) GuideShoot->SetActive(false);
  } else if (GameMgr::Ins()->HasTipLevel()) {
    ShowOnTop(GuideShoot, "UI/GuideShoot", Owner()).SetContent(ShootingHint(GameMgr::Ins()->model.GunType));
  }
}

}  // namespace game
