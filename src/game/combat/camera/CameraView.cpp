/*
 * Opens and closes the sight and owns the field of view that goes with it. Guns use ForwardView
 * and BackView, props have a pair of their own, and each sequence starts from the present field of
 * view so that it can take over midway. isZoom tells that a sight is opening or open, while
 * CameraSetting::isFire becomes true only when the opening is complete. CameraSetting calls
 * InitLevel for a new weapon and StopZoom at the end of a level.
 */
#include "game/combat/camera/CameraView.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kGunFov = 42;
constexpr float kLauncherFov = 30;
constexpr float kMountedGunFov = 20;
constexpr float kVehicleRifleFov = 30;
constexpr float kThrowAimFov = 36;
constexpr float kRocketAimFov = 23;

// Whole zooms a second.
constexpr float kRifleOpening = 8;
constexpr float kRifleClosing = 10;
constexpr float kPistolClosing = 5;
// A whole zoom takes a twentieth of a second, or three frames at 60 a second.
constexpr float kPropZoomRate = 20;

float NormalFov(GunType type, float otherwise) {
  if (type == GunType::Rocket) return kLauncherFov;
  if (type == GunType::HeavyMachineGun) return kMountedGunFov;
  // A prop has no view of its own and keeps the one passed in, which InitLevel takes from the
  // weapon before.
  return type == GunType::Prop ? otherwise : kGunFov;
}

std::optional<float> PropAimFov() {
  const PropType prop = MainUI::Ins()->propUI->CurPropType();
  if (prop == PropType::Rocket) return kRocketAimFov;
  if (prop == PropType::Grenade || prop == PropType::Electric) return kThrowAimFov;
  return std::nullopt;
}

bool Holds(GunType type) { return Player::Ins()->GunType == type; }

}  // namespace

REGISTER_COMPONENT(CameraView);

void CameraView::OnCreate() {
  mainCamera = Get<Camera>();
  depthOfField = Get<DepthOfField>();
}

void CameraView::InitLevel(GunType gt) {
  gunType = gt;
  isZoom = false;
  normalFovValue = NormalFov(gt, normalFovValue);
  mainCamera->fieldOfView = normalFovValue;
  StopGunZoom();
}

// The intro narrows to this value, so a level that starts with an aiming prop ends its flight at
// that prop's view.
float CameraView::StartingFov() const { return PropAimFov().value_or(normalFovValue); }

void CameraView::UpdateZoomRate() {
  const int bonus = Tables().skinMgr.GetUseSkinInfo(Player::Ins()->arsenalInfo.id).ZoomSpeed;
  // A rate of 4 with a bonus of 25 gives 5 zooms a second, so one takes 0.2 seconds.
  zoomSpeed = Tables().arsenalAssets.GetCurUseArsenalInfoLevel(GunType::Sniper).zoomRate * (1 + float(bonus) / 100);
}

// Leaves propZoom running; StopZoom ends that as well.
void CameraView::StopGunZoom() const {
  zoomOut.Stop();
  zoomIn.Stop();
}

void CameraView::StopZoom() {
  StopGunZoom();
  propZoom.Stop();
  isZoom = false;
}

void CameraView::OpenAim_Camera() {
  const Ref<Player> player = Player::Ins();
  const bool pullsBolt = player->playerMotionType == PlayerMotionType::Pullbolt;
  if (Holds(GunType::Sniper) && GameMgr::Ins()->IsPlaying() && !pullsBolt) zoomOut.Stop();
  // Comes before the test below, so the recoil starts afresh even when the player is already
  // aiming.
  CameraSetting::Ins()->RifleShakeIndex = 0;
  if (player->isAim) return;
  zoomIn.Stop();
  zoomIn = Run(ForwardView());
}

void CameraView::CloseAim_Camera() {
  // A second call must not start the closing again.
  if (!isZoom) return;
  isZoom = false;
  // Left running, a zoom-in would go on to declare the closed sight open.
  StopGunZoom();
  zoomOut = Run(BackView());
  NormalDof();
}

Sequence CameraView::ForwardView() {
  // With an empty gun the sight stays closed until there is a bullet, and then opens by itself.
  if (!Player::Ins()->GetHasBullet()) {
    PlaySound("无法射击时");
    co_await Until([] { return Player::Ins()->GetHasBullet(); });
  }
  const Ref<MainUI> hud = MainUI::Ins();
  isZoom = true;
  hud->ShowSniperAIM(true);
  PlaySound("开镜");
  hud->ShowGuideShoot(false);
  hud->SetAimImg(true);
  const float from = mainCamera->fieldOfView;
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    // The weapon is looked at in every frame. A rifle takes an eighth of a second, other guns go
    // by zoomSpeed.
    t += (Holds(GunType::Rifle) ? kRifleOpening : zoomSpeed) * Time::Delta();
    CameraSetting::Ins()->SetCameraOffset(t, true);
    mainCamera->fieldOfView = Lerp(from, float(Player::Ins()->arsenalInfo.zoomFov), t);
    // The last step usually passes 1, for example from 0.95 to 1.08.
    hud->SetAIMApha(Clamp01(t));
  }
  *CameraSetting::isFire = true;
  if (Holds(GunType::Sniper)) Player::Ins()->SetPlayerEnable(false);
  hud->ShowGuideShoot(true);
}

Sequence CameraView::BackView() {
  const Ref<MainUI> hud = MainUI::Ins();
  // Undoes what ForwardView did for a sniper rifle, before the view widens.
  Player::Ins()->SetPlayerEnable(true);
  *CameraSetting::isFire = false;
  hud->ShowGuideShoot(false);
  hud->SetAimImg(false);
  const bool rifle = Holds(GunType::Rifle);
  // A rifle closes in 0.1 seconds and a pistol in 0.2.
  const float rate = rifle ? kRifleClosing : Holds(GunType::Pistol) ? kPistolClosing : zoomSpeed;
  const float from = mainCamera->fieldOfView;
  // A rifle in a vehicle level returns to 30 degrees instead of its normal view.
  const float to = rifle && GameMgr::Ins()->curLevelCfg.HasVehicles ? kVehicleRifleFov : normalFovValue;
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += rate * Time::Delta();
    CameraSetting::Ins()->SetCameraOffset(t, false);
    mainCamera->fieldOfView = Lerp(from, to, t);
    hud->SetAIMApha(Clamp01(1 - t));
  }
  // The sight may have been opened again while this was running, and then it has to stay on the
  // screen.
  if (!isZoom) hud->ShowSniperAIM(false);
}

void CameraView::PropOpenAim() {
  propZoom.Stop();
  propZoom = Run(PropForwardView());
}

void CameraView::PropCloseAim() {
  propZoom.Stop();
  propZoom = Run(PropBackView());
  NormalDof();
}

// Closing the sight or taking up another weapon clears isZoom, so reading it again at the end
// keeps a late finish from allowing shots.
Sequence CameraView::PropForwardView() {
  isZoom = true;
  MainUI::Ins()->AIM->SetActive(false);
  const float from = mainCamera->fieldOfView;
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += kPropZoomRate * Time::Delta();
    // Asked in every frame, because the prop in hand can change. A prop without an aiming view
    // leaves the field of view alone.
    const auto to = PropAimFov();
    // During the intro FollowIntro sets the field of view.
    if (to && !CameraSetting::Ins()->cameraMotion) mainCamera->fieldOfView = Lerp(from, *to, t);
  }
  *CameraSetting::isFire = isZoom;
}

Sequence CameraView::PropBackView() {
  isZoom = false;
  // Whatever still runs in this frame finds the sight open; it closes in the next one.
  if (*CameraSetting::isFire) co_await NextFrame();
  *CameraSetting::isFire = false;
  const float from = mainCamera->fieldOfView;
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += kPropZoomRate * Time::Delta();
    mainCamera->fieldOfView = Lerp(from, normalFovValue, t);
  }
  MainUI::Ins()->ResetFireBtnSprite(gunType);
  MainUI::Ins()->FireBtn->SetActive(false);
}

void CameraView::EnableCamera(bool enable, float t) {
  // The latest call wins, so a delayed switch that is still waiting is dropped.
  cameraSwitch.Stop();
  cameraSwitch = Run(DelayEnableCamera(enable, t));
}

Sequence CameraView::DelayEnableCamera(bool enable, float t) {
  if (t > 0) co_await Seconds(t);
  mainCamera->SetEnabled(enable);
}

}  // namespace game
