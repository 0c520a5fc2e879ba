/*
 * Brings the camera rig to a known state when it is created, when a level starts or ends, and when
 * the weapon changes. InitLevel fixes the offsets and angles that CameraMove reads, places the rig
 * and hands over to StartMove, which may fly an intro. While that lasts, Update narrows the view
 * through FollowIntro. CancelPending resets by hand what the stopped sequences would have put back
 * themselves.
 */
#include "game/combat/camera/CameraSetting.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/player/Player.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr Vec3 kShoulderOffset{0.6F, 1.48F, -1.33F};
constexpr Vec3 kSightOffset{0.62F, 1.49F, -1.2F};
constexpr Vec3 kMountedGunOffset{0.03F, 1.435F, -1.1F};
// With a maximum of 0.2 degrees the step is 0.04, so the first shot of a burst climbs 0.04 and the
// fifth and later ones 0.2.
constexpr float kShotsToFullRecoil = 5;

}  // namespace

REGISTER_COMPONENT(CameraSetting);

void CameraSetting::Describe(Fields& fields) {
  fields.Required("vehiclesPoint", vehiclesPoint).Required("mount", mount).Required("Racs", Racs);
}

void CameraSetting::OnBecameInstance() {
  cameraView = Owner().GetInTree<CameraView>();
  Owner().SetParent({});
  MainCamera = cameraView->Get<Camera>();
  nearPlane = MainCamera->nearPlane;
  cameraAni = Get<Animator>();
  ReplaceClip(0);
  audioSource = Get<AudioSource>();
  SpeedFactor = PlayerPrefsData::GetFloat("Sensitivity", SpeedFactor);
  GameMgr::Ins()->levelEnding.Connect(this, &CameraSetting::CancelPending);
}

void CameraSetting::Update() {
  if (cameraMotion) FollowIntro();
  if (GameMgr::Ins()->IsPlaying()) UpdateFocus();
}

void CameraSetting::OnClipEvent(std::string_view name) {
  if (name == "FinishMoveCameraEvent") FinishMoveCameraEvent();
  if (name == "ShowPlayerEvent") ShowPlayerEvent();
  if (name == "HidePlayerEvent") HidePlayerEvent();
  if (name == "ExplosiveEffect") ExplosiveEffect();
}

// TakeUp copies normalDistance and refreshes RifleShakeMaxValue, so the one is set before it and
// the other divided after it. CameraMove has to come before StartMove, because it does nothing
// once cameraMotion is set.
void CameraSetting::InitLevel(game::GunType gt, LevelCfg2& cfg) {
  Owner().SetParent({});
  normalDistance = Player::Ins()->GunType == game::GunType::HeavyMachineGun ? kMountedGunOffset : kShoulderOffset;
  zoomDistance = kSightOffset;
  tempDistance = normalDistance;
  TakeUp(gt);
  RifleShakeIndex = 0;
  RifleShakeValue = RifleShakeMaxValue / kShotsToFullRecoil;
  DestroyVehicle();
  PlaceAtStart(cfg);
  CameraMove(true);
  cameraView->NormalDof();
  Run(StartMove());
}

void CameraSetting::ChangeWeapon(game::GunType gt) {
  TakeUp(gt);
  Player::Ins()->isAim = false;
  CameraMove();
  cameraView->NormalDof();
}

void CameraSetting::TakeUp(game::GunType gt) {
  GunType = gt;
  distance = normalDistance;
  cameraView->UpdateZoomRate();
  UpdateStability();
  cameraView->InitLevel(gt);
  SetSensitivity();
  *isFire = false;
  CommonFireBtn::Ins()->fireDown = false;
}

void CameraSetting::PlaceAtStart(LevelCfg2& cfg) {
  auto& [position, angles] = cfg.CameraPosAndRot;
  // CameraMove clamps the vertical angle to 89 either way, so 350 must become -10 or the view
  // would drop to the ground. The binding is a reference, so cfg keeps the new angles.
  angles = {SignedAngle(angles.x), SignedAngle(angles.y), 0};
  Owner().SetEulerAngles(angles);
  wanted = {angles.x, angles.y};
  Player::Ins()->Owner().SetPosition(position);
  Player::Ins()->RoleRotate(angles.y);
  GameMgr::Ins()->ExecuteCulling(position);
}

void CameraSetting::CancelPending() {
  StopSequences();
  cameraView->StopZoom();
  ReplaceClip(0);
  // The intro clip may have hidden the player, and its event to show him will not come any more.
  if (std::exchange(cameraMotion, false)) ShowPlayerEvent();
  // Left true, it would make RotateCamera ignore later turns.
  rotateing = false;
  rollAngle = 0;
  // A Kick stopped halfway does not take its offset back.
  kick = kZero;
  MainCamera->nearPlane = nearPlane;
  mount->SetLocal(kZero, kNoRotation, kOne);
  MainCamera->Owner().SetLocal(kZero, kNoRotation, kOne);
  audioSource->SetClip({});
}

void CameraSetting::QuiteGame() {
  DestroyVehicle();
  // A change still running would start the source again through EnableAudio.
  musicChange.Stop();
  audioSource->Pause();
}

}  // namespace game
