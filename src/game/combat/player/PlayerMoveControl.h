#pragma once

#include <deque>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/foundation/catalogues/LevelCfg2.h"

namespace game {

enum class PlayerMoveState { Launch, Moving, Stop };

// Walks the player in straight lines from one firing point to the next, and keeps the camera with the body.
class PlayerMoveControl final : public Component {
 public:
  void InitMove() { _playerMoveState = PlayerMoveState::Stop; }
  void LaunchMove(const std::vector<PlayerMoveInfo>& playerMoveInfoList);
  bool CurIsMoving() const { return _playerMoveState == PlayerMoveState::Moving; }

  Signal<> EndMoveAction;  // on arriving at each point
  float walkSpeed = 0.5F;  // metres a second
  float runSpeed = 0.5F;
  float resultSpeed = 0;
  float addLerp = 0;  // how far the legs have blended into their gait

 private:
  void Update() override;
  void InitInfo();
  void WaitToLeave();
  void Walk();
  void BlendGait(float distance, bool running);
  void Arrive();

  PlayerMoveState _playerMoveState = PlayerMoveState::Stop;
  std::deque<PlayerMoveInfo> _playerMoveInfoList;  // the points after the current one
  float _delayTime = 0;
  Vec3 _targetPosition = kZero;
  bool first = false;  // the level opens in mid-stride
};

}  // namespace game
