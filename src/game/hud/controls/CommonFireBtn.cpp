/*
 * Turns presses of an on-screen area and of the left Alt key into shots. Both inputs end in Press
 * or Release, which set the shared `fireDown` flag and then run the down or up event. The down
 * event uses the prop in hand, fires the gun, or leaves word with a shotgun that is still loading.
 * The up event matters only to a single-shot rifle.
 */
#include "game/hud/controls/CommonFireBtn.h"

#include "engine/input/Input.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/guns/Shotgun.h"
#include "game/combat/guns/Sniper.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kOverdue = 10;  // seconds: longer than any gun waits between shots

void FireProp(PropUI& props) {
  CameraSetting::Ins()->cameraView->PropCloseAim();
  props.Fire();
}

void FireGun(Player& player) {
  CameraView& view = *CameraSetting::Ins()->cameraView;
  // Checked ahead of GunType, so a held shotgun never reaches the switch and skips
  // OpenAimAnimator.
  if (player.HoldsShotgun()) {
    player.shotgun->ShotgunFire();
    view.OpenAim_Camera();
    return;
  }
  switch (player.GunType) {
    case GunType::Rifle:
      // Makes the wait between shots count as over, so the first bullet of a press is not held
      // back by the interval.
      BulletMgr::Ins()->timer = kOverdue;
      break;
    case GunType::Sniper:
      player.sniper->SniperFire();
      break;
    default:
      return;  // the mounted gun reads the button itself
  }
  view.OpenAim_Camera();
  player.OpenAimAnimator();
}

bool IsLoadingShells(const Player& player) {
  return player.HoldsShotgun() && player.playerMotionType == PlayerMotionType::Reload &&
         player.playerMotionControl->PlayingAnimator("reload");
}

}  // namespace

REGISTER_COMPONENT(CommonFireBtn);

void CommonFireBtn::OnBecameInstance() {
  PointerArea& area = PointerArea::Of(Owner());
  area.onDown.Connect(this, &CommonFireBtn::Press);
  area.onUp.Connect(this, &CommonFireBtn::Release);
}

void CommonFireBtn::Update() {
  if (Input::KeyPressed(Keyboard::LeftAlt) && GameMgr::Ins()->IsPlaying()) Press();
  if (Input::KeyReleased(Keyboard::LeftAlt) && GameMgr::Ins()->IsPlaying()) Release();
}

void CommonFireBtn::Press() {
  fireDown = true;
  FireDownEvent();
}

void CommonFireBtn::Release() {
  fireDown = false;
  FireUpEvent();
}

void CommonFireBtn::FireDownEvent() {
  MainUI::Ins()->FirstLevelGuideComplete();
  Player& player = *Player::Ins();
  PropUI& props = *MainUI::Ins()->propUI;
  if (props.IsProp()) {
    if (player.ArmsAreFree()) FireProp(props);
  } else if (player.ArmsAreFree()) {
    FireGun(player);
  } else if (IsLoadingShells(player)) {
    player.shotgun->clickFireBtn = true;
  }
}

void CommonFireBtn::FireUpEvent() {
  const Player& player = *Player::Ins();
  if (!player.ArmsAreFree() || MainUI::Ins()->propUI->IsProp()) return;
  if (player.GunType != GunType::Rifle || !player.arsenalInfo.IsSingleShot()) return;
  PlayerMotionControl& motion = *player.playerMotionControl;
  // Brings a single-shot rifle back to its aiming pose, but not during a reload, which the new
  // animation would cut short.
  if (!motion.GetCurrentAnimatorStateInfo().IsReload()) motion.OnPlay("aim");
}

}  // namespace game
