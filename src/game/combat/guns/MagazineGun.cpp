/*
 * Holds the aiming and reloading that guns with a whole clip share, while derived guns fill in
 * OnRefilled and OnReadyToAim. Reload follows the arms' animation up to its done mark and shows
 * the progress, then Refill fills the model, frees the arms and restores the aim if it was up.
 */
#include "game/combat/guns/MagazineGun.h"

#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/WeaponUI.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kDoneAt = 0.9F;  // of a reload or bolt animation
constexpr float kShoulderSeconds = 0.08F;

}  // namespace

void MagazineGun::OpenAimAnimator() {
  if (Holder().GetHasBullet()) Holder().isAim = true;
  Run(AimWhenLoaded());
}

Sequence MagazineGun::AimWhenLoaded() {
  co_await Until([this] { return Holder().GetHasBullet(); });
  // The wait may have lasted a whole reload, so the button is checked only now.
  if (!CommonFireBtn::Ins()->fireDown) co_return;
  OnReadyToAim();
  // The kick of a shot ends in the aim by itself.
  if (!Holder().ArmsAreFree() || Motion().PlayingAnimator("attack")) co_return;
  Motion().OnPlay(Holder().isAim ? "aim" : "open_aim", kShoulderSeconds);
}

bool MagazineGun::ShowProgress() const {
  // The bar is full at nine tenths of the animation: a time of 0.45 shows as 0.5, and 0.9 counts
  // as done.
  const float progress = Motion().GetCurrentAnimatorStateInfo().normalizedTime / kDoneAt;
  MainUI::Ins()->UpdateClip(progress);
  return progress >= 1;
}

Sequence MagazineGun::Reload() {
  AnnounceReload();
  co_await NextFrame();
  if (GameMgr::Ins()->model.AllKilled()) co_return;

  *CameraSetting::isFire = false;
  // Remembered before CloseAim lowers the sight, because Refill needs to know whether to raise it
  // again.
  bool wasAiming = Holder().isAim;
  if (wasAiming) {
    CloseAim();
  } else {
    Motion().ReloadWeight(true);
  }
  for (;;) {
    co_await Until([this] { return Motion().GetCurrentAnimatorStateInfo().IsReload(); });
    if (CameraSetting::Ins()->rotateing) wasAiming = false;
    if (ShowProgress()) break;
    if (!Holder().playerMoveControl->CurIsMoving()) Motion().ResetWeight();
  }
  Refill(wasAiming);
}

void MagazineGun::Refill(bool wasAiming) {
  Model& model = GameMgr::Ins()->model;
  // Filled before OnRefilled, whose overrides show the count from the model or wait for a bullet.
  model.bulletCount = model.MaxBulletCount;
  OnRefilled();
  // Has to precede OpenAim, which plays its animation only when the arms are free.
  Holder().playerMotionType = PlayerMotionType::None;
  MainUI::Ins()->weaponUI->UpdateClip(model.bulletCount);
  if (!wasAiming) {
    Motion().ReloadWeight(false);
  } else if (!BulletMgr::Ins()->bulletTime) {
    OpenAim();
  }
  Motion().SetBool("HasBullet", true);
}

}  // namespace game
