/*
 * Opens the large panels: section intro, pause, failure, victory and the unlock card. Failure and
 * victory wait out their delay in a coroutine held by pendingPanel, and starting one stops the one
 * before, so at most one is due. A victory may first go through GiveSkin, which opens the card and
 * whose end action asks for the victory panel again.
 */
#include "game/hud/MainUI.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Solvers.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/foundation/Config.h"
#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/cards/UnlockPanel.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/hud/controls/DragEvent.h"
#include "game/hud/results/FailPanel.h"
#include "game/hud/results/PausePanel.h"
#include "game/hud/results/SectionPanel.h"
#include "game/hud/results/VictorPanel.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/menus/chests/TreasureScene.h"

namespace game {
namespace {

constexpr float kReviveSeconds = 6;

struct SkinGift {
  std::string gunID;
  std::string skinID;
};

// Names the skin that a level hands out, if there is one. Whether the player already has it is
// left to the caller.
std::optional<SkinGift> GiftOf(int level) {
  if (level == Config::GIVE_MP5_SKIN) return SkinGift{IdOf(GunName::MP5), Config::MP5_SKIN_ID};
  if (level == Config::GIVE_98K_SKIN) return SkinGift{IdOf(GunName::KAR98K), Config::KAR98K_SKIN_ID};
  return std::nullopt;
}

}  // namespace

bool MainUI::InTreasureScene() { return bool(FindInWorld<TreasureScene>()); }

void MainUI::ShowSectionInfo(int index) {
  const std::string number = std::to_string(index);
  ShowOnTop(sectionPanel, "UI/SectionPanel", Owner())
      .Init(MainText("Chapter") + number, GetText(LanguageModel::Chapter, "ChapterName" + number),
            GetText(LanguageModel::Chapter, "ChapterDes" + number));
}

void MainUI::HideSectionInfo() {
  if (sectionPanel) sectionPanel->SetActive(false);
}

void MainUI::ShowPausePanel() { ShowOnTop(pausePanel, "UI/PausePanel", Owner()); }

// Play stops at once, but the panel opens only after the given time. The drag and fire flags are
// cleared by hand, so that a finger held down at the moment of failure does not stay registered.
void MainUI::Failed(const std::string& failTxt, float time) {
  CameraSetting::Ins()->QuiteGame();
  CameraSetting::Ins()->EnableAudio(false);
  Player& player = *Player::Ins();
  player.playerMotionControl->OnPlay("stand");
  player.StopWeight();
  // At a weight of 0 the aim solver no longer bends the stand pose started above.
  player.aimIK->weight = 0;

  GameUI->SetActive(false);
  ShowRifleInfo(false);
  propUI->CancelPainkiller();
  *DragEvent::Pressing = false;
  CommonFireBtn::Ins()->fireDown = false;

  pendingPanel.Stop();
  pendingPanel = Run(OpenFailPanel(failTxt, time));
  GameMgr::Ins()->OnPause();
  ZombieMgr::Ins()->OnFailed();
}

// The text is taken by value because the coroutine outlives the call; a reference to the caller's
// string could dangle once the delay is over. GiveSkin copies its ids for the same reason.
Sequence MainUI::OpenFailPanel(std::string failTxt, float delay) {
  co_await Seconds(delay);
  FailPanel& panel = ShowOnTop(failPanel, "UI/FailPanel", Owner());
  panel.failContentTxt->Set(failTxt);
  panel.timer = kReviveSeconds;
}

void MainUI::ShowVictorPanel(float delayTime) {
  const std::optional<SkinGift> gift = GiftOf(GameMgr::Ins()->model.CurLevel);
  // Looked up anew on each call. GiveSkin saves the skin before its card ends, so the second call
  // finds it owned and goes on to the victory panel instead of giving it again.
  const bool isNew = gift && !Tables().skinMgr.ContainSkinID(gift->gunID, gift->skinID);
  pendingPanel.Stop();
  pendingPanel = Run(isNew ? GiveSkin(gift->gunID, gift->skinID, delayTime) : OpenVictorPanel(delayTime));
}

Sequence MainUI::GiveSkin(std::string gunID, std::string skinID, float delay) {
  co_await Seconds(delay);
  CameraSetting::Ins()->QuiteGame();
  UnlockWeapon(gunID, skinID, nullptr, [this] { ShowVictorPanel(0); });
  // Needs the card that UnlockWeapon has just opened, since OpenCard is what fills unlockPanel.
  unlockPanel->ShowProperties(skinID);
  Tables().skinMgr.SaveSkin(gunID, skinID);
  Tables().skinMgr.SetUseSkinID(gunID, skinID);
}

// The game state turns to Victory only after the delay, so stopping pendingPanel before then
// leaves the state unchanged.
Sequence MainUI::OpenVictorPanel(float delay) {
  co_await Seconds(delay);
  propUI->CancelPainkiller();
  CameraSetting::Ins()->QuiteGame();
  *CameraSetting::isFire = false;
  GameMgr::Ins()->gameState = GameState::Victory;
  ShowOnTop(victorPanel, "UI/VictorPanel", Owner()).Victory(GameMgr::Ins()->model);
}

// Shared by guns and props. The start action runs before the card appears, and the caller fills
// the card through InitPanel afterwards.
UnlockPanel& MainUI::OpenCard(const Action& startAction) {
  if (startAction) startAction();
  UnlockPanel& card = ShowOnTop(unlockPanel, "UI/UnlockPanel", Owner());
  card.Get<ClipPlayer>()->Play("UnlockPanel");
  return card;
}

void MainUI::UnlockWeapon(const std::string& gunID, const std::string& skinID, const Action& startAction,
                          Action endAction) {
  OpenCard(startAction).InitPanel(gunID, skinID, std::move(endAction));
}

void MainUI::UnlockProp(PropType pt, int propCount, int index, const Action& startAction, Action endAction) {
  // Used only when no end action is given. A caller that passes its own must resume the game and
  // show GameUI itself if it wants that.
  const Action resume = [this] {
    GameMgr::Ins()->OnResume();
    GameUI->SetActive(true);
  };
  OpenCard(startAction).InitPanel(pt, propCount, endAction ? endAction : resume, index);
}

}  // namespace game
