/*
 * Offers two ways out of a pause: Continue hides the panel and resumes play, while the home button
 * shows an advert and hands it BackEvent as the step to follow.
 */
#include "game/hud/results/PausePanel.h"

#include "game/combat/props/PropMgr.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/level/GameMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "game/store/AdsTool.h"

namespace game {

REGISTER_COMPONENT(PausePanel);

void PausePanel::OnCreate() {
  continumBtn->onClick.Connect(this, &PausePanel::Continue);
  homeBtn->onClick.Connect(this, [this] { AdsTool::ShowInterstitialVideo([this] { BackEvent(); }); });
}

void PausePanel::Continue() {
  SetActive(false);
  GameMgr::Ins()->OnResume();
}

void PausePanel::BackEvent() {
  // The time scale is global and outlives the panel, so it is put back to normal before the map
  // appears.
  Time::Get().scale = 1;
  SetActive(false);
  StartUI::Ins()->Map().BackMenuUI(false);
  PlaySound("菜单Click 2");
  PropMgr::Ins()->Save(PropType::Grenade);
}

}  // namespace game
