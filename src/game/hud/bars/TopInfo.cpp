#include "game/hud/bars/TopInfo.h"

#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"

namespace game {

REGISTER_COMPONENT(TopInfo);

void TopInfo::Describe(Fields& fields) {
  fields("pauseBtn", pauseBtn)("hp", hp)("hpValue", hpValue)("killTxt", killTxt)("run", run)("runValue", runValue);
}

void TopInfo::OnCreate() {
  pauseBtn->onClick.Connect(this, [] {
    MainUI::Ins()->ShowPausePanel();
    GameMgr::Ins()->OnPause();
  });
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
