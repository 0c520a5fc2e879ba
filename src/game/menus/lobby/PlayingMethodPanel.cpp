/*
 * Handles the mode picker's two exits: back to the home screen, refreshed through ToStartUI, or
 * into level 1 in defend mode. The defend tile sits below the picker in the object tree and finds
 * it by searching upwards.
 */
#include "game/menus/lobby/PlayingMethodPanel.h"

#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/lobby/StartUI.h"

namespace game {

REGISTER_COMPONENT(PlayingMethodPanel);
REGISTER_COMPONENT(DefendModeUI);

void PlayingMethodPanel::OnCreate() {
  BackBtn->onClick.Connect(this, [this] {
    StartUI::Ins()->ToStartUI();
    SetActive(false);
  });
}

void PlayingMethodPanel::OnEnable() { MainUI::Ins()->storeBtn->SetActive(false); }

void DefendModeUI::OnCreate() { SelfButton->onClick.Connect(this, &DefendModeUI::StartDefending); }

void DefendModeUI::StartDefending() {
  GameMgr::Ins()->InitLevel(1, LevelMode::Defend);
  StartUI::Ins()->SetActive(false);
  Owner().FindUpwards<PlayingMethodPanel>()->SetActive(false);
}

}  // namespace game
