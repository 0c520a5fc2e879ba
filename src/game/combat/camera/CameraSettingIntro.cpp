/*
 * Flies the camera in at the start of a level and passes it on to the player's view. StartMove
 * plays the level's clip and sets cameraMotion, which keeps CameraMove out; the clip's own event
 * then calls FinishMoveCameraEvent through OnClipEvent. Without a clip StartMove calls it itself,
 * one frame later. Settle hides the jump between the two views.
 */
#include "engine/render/Camera.h"

#include "engine/anim/Animator.h"
#include "engine/core/Ease.h"
#include "engine/core/Time.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/player/Player.h"
#include "game/foundation/Config.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kFlightFov = 42;
constexpr float kNarrowingStart = 0.55F;  // share of the flight after which the view narrows to the gun's own
constexpr float kSettleSeconds = 0.4F;

}  // namespace

// Zero picks the second controller, the one for play, and any other number the first.
void CameraSetting::ReplaceClip(int clipId) { cameraAni->SetController(Racs[clipId != 0 ? 0 : 1]); }

void CameraSetting::ShowPlayerEvent() { Player::Ins()->SetActive(true); }

void CameraSetting::HidePlayerEvent() { Player::Ins()->SetActive(false); }

Sequence CameraSetting::StartMove() {
  const Ref<GameMgr> game = GameMgr::Ins();
  const std::string state = fmt::format("Level{}", game->model.CurLevel);
  // The new controller has to be in place before the animator is asked for the level's state.
  ReplaceClip(1);
  CreateVehicle();
  if (!cameraAni->HasState(state) || game->LevelMode() != LevelMode::Level) {
    co_await NextFrame();
    FinishMoveCameraEvent();
    co_return;
  }
  cameraAni->Play(state);
  OnPlay(game->curLevelCfg.StartMusic, 1, false);
  MainUI::Ins()->ShowSectionInfo(ChapterOf(game->model.CurLevel));
  cameraMotion = true;
  MainUI::Ins()->GameUI->SetActive(false);
  // Sets the view for the first frame already, without waiting for Update.
  FollowIntro();
}

void CameraSetting::FollowIntro() const {
  // At 0.55 of the flight this is 0, at 0.775 it is 0.5, and at the end 1.
  const float narrowing = Clamp01((cameraAni->StateTime() - kNarrowingStart) / (1 - kNarrowingStart));
  MainCamera->fieldOfView = Lerp(kFlightFov, cameraView->StartingFov(), Eased(Ease::InOut, narrowing));
}

void CameraSetting::FinishMoveCameraEvent() {
  // The pose is taken first, because the steps below move the rig to its place behind the player.
  const Vec3 flownTo = Position();
  const Quat facing = Owner().Rotation();
  MainCamera->fieldOfView = cameraView->StartingFov();
  GameMgr::Ins()->gameState = GameState::Gameing;
  if (vehicles) vehicles->SetParent(Player::Ins()->Owner());
  MainUI::Ins()->FinishCameraRot();
  OnPlay(GameMgr::Ins()->curLevelCfg.GameMusic, 1, true);
  ReplaceClip(0);
  // CameraMove returns at once while this is set, so it is cleared before the call.
  cameraMotion = false;
  Owner().SetEulerAngles({wanted.vertical, wanted.horizontal, 0});
  CameraMove();
  Run(Settle(flownTo, facing));
  GiveLevelGifts();
}

// The rig already stands at its goal, so the mount carries the difference and lets it shrink to
// nothing. A flight that ended at a yaw of 60 with the goal at 90 starts with a turn of -30. The
// first pose is set before the first wait, so no frame shows the jump.
Sequence CameraSetting::Settle(Vec3 fromPosition, Quat fromRotation) {
  const Vec3 offset = Owner().ToLocal(fromPosition);
  const Quat turn = glm::conjugate(Owner().Rotation()) * fromRotation;
  for (float t = 0; t < 1; t += Time::Delta() / kSettleSeconds) {
    const float share = Eased(Ease::InOut, t);
    mount->SetLocal(Lerp(offset, kZero, share), Slerp(turn, kNoRotation, share), kOne);
    co_await NextFrame();
  }
  // The loop ends with a share just short of 1, so the rest pose is set exactly.
  mount->SetLocal(kZero, kNoRotation, kOne);
}

// It waits round the player while the camera flies in.
void CameraSetting::CreateVehicle() {
  const Ref<GameMgr> game = GameMgr::Ins();
  if (game->model.GunType != game::GunType::Rocket && !game->curLevelCfg.HasVehicles) return;
  const Object& player = Player::Ins()->Owner();
  // Without a parent, the local pose set next is a pose in the world.
  vehiclesPoint->SetParent({});
  vehiclesPoint->SetLocal(player.Position(), player.Rotation(), kOne);
  vehicles = PoolManager::Ins()->Clone("Vehicles", "feiji", vehiclesPoint);
}

void CameraSetting::DestroyVehicle() {
  if (vehicles) vehicles->Destroy();
  // Other methods test this reference to learn whether there is a vehicle.
  vehicles = {};
}

}  // namespace game
