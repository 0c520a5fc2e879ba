/*
 * Takes the player from the won level back to the menus. Collect lets one claim through and runs
 * ReceiveAward, which waits a frame, switches to the menus, then hides the victory camera and the
 * panel. OfferFollowUps comes last, so that its popups are asked for once the menus are back.
 * Flags kept in PlayerPrefsData hold each gift and offer to a single showing.
 */
#include "game/hud/results/VictorPanel.h"

#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/foundation/Config.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/hud/results/VictoryCamera.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "game/store/Till.h"

namespace game {
namespace {

constexpr int kFirstKeys = 2;

// Offered once, after its level.
struct Milestone {
  int level;
  const char* key;
  PopupType popup;
};

constexpr Milestone kMilestones[] = {{6, "PopupNewPlayerPacks", PopupType::ToNewPlayerPacks},
                                     {10, "PopupRole", PopupType::ToRoleAlice},
                                     {13, "PopupWeaponSkin", PopupType::ToShootgunSkin}};

void ReturnToMenus() {
  GameMgr& game = *GameMgr::Ins();
  // secondLevel was fixed when the level began, so it still marks a first completion although
  // completeLevel may have risen since.
  if (game.LevelMode() == LevelMode::Level) return StartUI::Ins()->Map().BackMenuUI(!game.secondLevel);
  game.QuitGame();
  StartUI::Ins()->OpenPlayingMethod();
  ZombieMgr::Ins()->DestroyZombieInfo();
}

void StartArsenalGuide() {
  if (PlayerPrefsData::HasKey("ArsenalGuide")) return;
  PlayerPrefsData::SetString("ArsenalGuide", "true");
  StartUI::Ins()->hasGuideArsenal = true;
  MenuUI::Ins()->backBtn->Click();
}

}  // namespace

void VictorPanel::Collect() {
  // The flag is cleared before the sequence starts, so a second click during the waiting frame
  // does nothing.
  if (std::exchange(collectable, false)) Run(ReceiveAward());
}

Sequence VictorPanel::ReceiveAward() {
  co_await NextFrame();
  CameraSetting::Ins()->cameraView->EnableCamera(true, 0);
  ReturnToMenus();
  if (level == Config::GUIDE_UNLOCK_WEAPON) StartArsenalGuide();
  victoryCamera->SetActive(false);
  PlaySound("菜单Cash");
  SetActive(false);
  OfferFollowUps();
}

void VictorPanel::OfferFollowUps() const {
  if (GameMgr::Ins()->completeLevel >= Config::GUIDE_OPEN_TREASURE) {
    // The gift is booked before the keys are counted, so that it can count towards the popup.
    if (PlayerPrefsData::SetFlag("GuideOpenTreasure")) Book(AssetModelType::Key, kFirstKeys);
    if (VarnholtGame::Assets().Key.Get() > 1) StartUI::Ins()->ShowPopup(PopupType::ToBox, false);
  }
  for (const Milestone& milestone : kMilestones) {
    // The level is compared first, because SetFlag would otherwise use up the offers of other
    // levels: after level 10, only "PopupRole" is touched.
    if (level == milestone.level && PlayerPrefsData::SetFlag(milestone.key))
      StartUI::Ins()->ShowPopup(milestone.popup, false);
  }
}

}  // namespace game
