/*
 * Keeps an allowance of time and what remains of it, and answers from the two.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// Counts down seconds of play.
class OnlyLevelTime final : public Component {
 public:
  void InitTime(float levelTime);
  // True while time is left, false from zero down.
  bool InTimeComplete() const { return m_AllTime > 0; }
  // Fractions are dropped: 60 allowed and 47.5 left gives 12.
  int CostTime() const { return int(m_LevelTime - m_AllTime); }

 private:
  void Update() override;
  void OnDisable() override { m_LaunchTime = false; }

  float m_LevelTime = 0;  // allowed
  float m_AllTime = 0;    // left
  bool m_LaunchTime = false;
};

}  // namespace game
