/*
 * Steps the player through a queue of points. Each point passes from Launch, where its delay runs
 * out, to Moving, and on arrival the next one is loaded or the state becomes Stop. While moving,
 * each frame chooses a pace, blends the legs, checks for zombies and only then shifts the body.
 * Nothing advances, the camera included, unless the game is playing.
 */
#include "game/combat/player/PlayerMoveControl.h"

#include "engine/core/Time.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

// Metres.
constexpr float kArrivalDistance = 0.2F;
constexpr float kSlowingDistance = kArrivalDistance + 1;
constexpr float kHaltingDistance = 3;  // of a zombie

constexpr float kRunningFrom = 1.8F;  // metres a second
constexpr float kBusyPace = 0.8F;
constexpr float kSidewaysPace = 0.8F;
constexpr float kSidewaysAngle = 40;
constexpr float kGaitBlendRate = 2;  // full changes a second

bool HandsAreBusy() {
  const Player& player = *Player::Ins();
  return player.isAim || !player.ArmsAreFree() || MainUI::Ins()->propUI->IsProp();
}

bool IsHeldUp(Vec3 position) {
  ZombieMgr& zombies = *ZombieMgr::Ins();
  return zombies.HasInRangeZombie(position, kHaltingDistance) || zombies.existAttackPlayer;
}

}  // namespace

REGISTER_COMPONENT(PlayerMoveControl);

void PlayerMoveControl::LaunchMove(const std::vector<PlayerMoveInfo>& playerMoveInfoList) {
  // A walk that is cut short must not leave the legs striding on the spot.
  if (CurIsMoving()) Get<PlayerMotionControl>()->ResetWeight();
  _playerMoveInfoList.assign(playerMoveInfoList.begin(), playerMoveInfoList.end());
  InitInfo();
}

void PlayerMoveControl::InitInfo() {
  if (_playerMoveInfoList.empty()) return InitMove();
  const PlayerMoveInfo next = _playerMoveInfoList.front();
  _playerMoveInfoList.pop_front();
  _playerMoveState = PlayerMoveState::Launch;
  _delayTime = next.delayMoveTime;
  // A point with speed 2 is walked at 1.6 when the hands are busy, which is below kRunningFrom;
  // with speed 2.5 the busy pace is 2 and still counts as a run.
  walkSpeed = kBusyPace * next.moveSpeed;
  runSpeed = next.moveSpeed;
  _targetPosition = next.position;
  // With no delay on the first wave, BlendGait skips the fade-in and starts at full weight.
  first = next.wave == 1 && next.delayMoveTime == 0;
}

void PlayerMoveControl::Update() {
  if (!GameMgr::Ins()->IsPlaying()) return;
  if (_playerMoveState == PlayerMoveState::Launch) {
    WaitToLeave();
  } else if (CurIsMoving()) {
    Walk();
  }
  if (CameraSetting& rig = *CameraSetting::Ins(); !rig.rotateing) rig.CameraMove(false, Position());
}

void PlayerMoveControl::WaitToLeave() {
  _delayTime -= Time::Delta();
  if (_delayTime > 0) return;
  addLerp = 0;
  _playerMoveState = PlayerMoveState::Moving;
}

void PlayerMoveControl::Walk() {
  const float distance = Distance(Position(), _targetPosition);
  resultSpeed = HandsAreBusy() ? walkSpeed : runSpeed;
  // The gait is settled before the sideways slowdown: a run at 2 m/s drops to 1.6 but keeps the
  // running layer.
  const bool running = resultSpeed >= kRunningFrom;
  BlendGait(distance, running);
  if (Angle(Owner().Forward(), _targetPosition - Position()) > kSidewaysAngle) resultSpeed *= kSidewaysPace;

  if (IsHeldUp(Position())) {
    // BlendGait has already weighted the legs for this frame, so they are zeroed again. BlendLegs
    // reads the zero speed too.
    resultSpeed = 0;
    return Get<PlayerMotionControl>()->ResetWeight();
  }
  Owner().SetPosition(MoveTowards(Position(), _targetPosition, resultSpeed * Time::Delta()));
  Get<PlayerMotionControl>()->SetMoveSpeed(resultSpeed, running);
  // The distance was measured before the step, so arrival is noticed on the frame after the body
  // comes within range.
  if (distance <= kArrivalDistance) Arrive();
}

void PlayerMoveControl::BlendGait(float distance, bool running) {
  if (distance <= kSlowingDistance) {
    // The legs fade over the last metre: 0.7 m from the target gives 0.5, and 0.2 m gives 0.
    addLerp = Clamp01(distance - kArrivalDistance);
  } else {
    addLerp = first ? 1 : Clamp01(addLerp + kGaitBlendRate * Time::Delta());
  }
  Get<PlayerMotionControl>()->SetRunLayerWeight(running ? addLerp : addLerp * PlayerMotionControl::kWalkWeight,
                                                running);
}

void PlayerMoveControl::Arrive() {
  Get<PlayerMotionControl>()->ResetWeight();
  // Listeners run while the state is still Moving; InitInfo changes it afterwards.
  EndMoveAction();
  InitInfo();
}

}  // namespace game
