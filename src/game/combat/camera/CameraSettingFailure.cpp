/*
 * Moves the rig away after a defeat and brings it back for a revive. Failed closes the sight and
 * starts DelayFailed, which writes the rig's pose directly and leaves the wanted look angles
 * alone, so StopFailedCamera can return to them through CameraMove.
 */
#include "engine/render/Camera.h"

#include "engine/core/Time.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/player/Player.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kPastThePlayer = 3.5F;  // a near plane that keeps the player out of the picture
constexpr float kMoveSeconds = 1;
constexpr float kTurnSeconds = 0.5F;

}  // namespace

void CameraSetting::Failed(Ref<Object> target, float time, bool isBulletKill, float viewDistance) {
  cameraView->CloseAim_Camera();
  *isFire = false;
  MainUI::Ins()->DragPanel->SetActive(false);
  if (isBulletKill) MainCamera->nearPlane = kPastThePlayer;
  failedMove.Stop();
  failedMove = Run(DelayFailed(target, time, viewDistance));
}

Sequence CameraSetting::DelayFailed(Ref<Object> target, float time, float viewDistance) {
  co_await Seconds(time);
  // Read after the wait, so that the move starts from wherever the rig is by then.
  const Vec3 start = Position();
  const Quat facing = Owner().Rotation();
  const Vec3 direction = Direction(start, target->Position());
  // From four units away, a viewDistance of 10 puts the goal six units behind the start, on the
  // same line.
  const Vec3 goal = target->Position() - direction * viewDistance;
  for (float t = 0; t < kMoveSeconds;) {
    co_await NextFrame();
    t += Time::Delta();
    Owner().SetPosition(Lerp(start, goal, t / kMoveSeconds));
    Owner().SetRotation(Slerp(facing, LookRotation(direction), Clamp01(t / kTurnSeconds)));
  }
  MainCamera->nearPlane = nearPlane;
}

void CameraSetting::StopFailedCamera() {
  failedMove.Stop();
  // The stopped move does not reach its own reset of the near plane.
  MainCamera->nearPlane = nearPlane;
  CameraMove(true);
  if (!vehicles) CreateVehicle();
  // CreateVehicle leaves this empty in a level that needs no vehicle.
  if (vehicles) vehicles->SetParent(Player::Ins()->Owner());
  OnPlay(GameMgr::Ins()->curLevelCfg.GameMusic, 1, false);
}

}  // namespace game
