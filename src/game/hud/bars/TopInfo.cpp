#include "game/hud/bars/TopInfo.h"

#include "engine/input/Input.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"

namespace game {

REGISTER_COMPONENT(TopInfo);

void TopInfo::Describe(Fields& fields) {
  fields("pauseBtn", pauseBtn)("hp", hp)("hpValue", hpValue)("killTxt", killTxt)("run", run)("runValue", runValue);
}

void TopInfo::OnCreate() { pauseBtn->onClick.Connect(this, &TopInfo::Pause); }

// A fight goes on only while the player can see it, as on a phone, where a game that is left stops.
void TopInfo::Update() {
  const GameMgr& manager = *GameMgr::Ins();
  const bool fighting = manager.IsPlaying() && manager.RunOutcome() == Outcome::Open;
  if (!Input::Focused() && fighting && pauseBtn->IsActive()) Pause();
}

void TopInfo::Pause() {
  MainUI::Ins()->ShowPausePanel();
  GameMgr::Ins()->OnPause();
}

void TopInfo::SetHP(float value) {
  hp->SetActive(true);
  hpValue->fill = Clamp01(value);
}

void TopInfo::HasDefend(bool has) {
  run->SetActive(has);
  UpdateRunAway(0);
}

void TopInfo::UpdateRunAway(int value) {
  runValue->Set(fmt::format("{}/{}", value, GameMgr::Ins()->curLevelCfg.DefendPoint.RunAwayCount));
}

}  // namespace game
