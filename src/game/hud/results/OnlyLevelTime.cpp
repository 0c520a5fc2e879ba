/*
 * Once InitTime has started the count, each frame of play takes its time off what is left; a
 * paused game costs nothing.
 */
#include "game/hud/results/OnlyLevelTime.h"

#include "game/level/GameMgr.h"

namespace game {

REGISTER_COMPONENT(OnlyLevelTime);

void OnlyLevelTime::InitTime(float levelTime) {
  m_LaunchTime = true;
  m_LevelTime = m_AllTime = levelTime;
}

void OnlyLevelTime::Update() {
  if (m_LaunchTime && GameMgr::Ins()->IsPlaying()) m_AllTime -= Time::Delta();
}

}  // namespace game
