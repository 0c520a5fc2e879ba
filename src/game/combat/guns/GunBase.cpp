/*
 * Gives the guns their common steps for sighting, reloading, timing and scatter. Holder looks for
 * the Player on the gun's own object, so a gun works only when attached there.
 */
#include "game/combat/guns/GunBase.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/player/Player.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/hud/MainUI.h"

namespace game {

Player& GunBase::Holder() const { return *Get<Player>(); }

PlayerMotionControl& GunBase::Motion() const { return *Holder().playerMotionControl; }

void GunBase::ZoomIn() {
  Holder().SetPositionWeight(true);
  CameraSetting::Ins()->cameraView->OpenAim_Camera();
  Holder().isAim = true;
}

void GunBase::ZoomOut() {
  CameraSetting::Ins()->cameraView->CloseAim_Camera();
  Holder().isAim = false;
}

void AnnounceReload() {
  PlaySound("狙击枪上膛");
  MainUI::Ins()->ShowRifleInfo(false);
}

float TimeOverdue(float timer, float interval) {
  const float overdue = timer - interval;
  // With an interval of 0.2 s and a frame of 0.03 s, a timer of 0.21 keeps 0.01. One that ran on
  // to 1 s is 0.8 over, more than a frame, and restarts at 0; otherwise a burst would follow.
  return overdue < Time::Delta() ? overdue : 0;
}

void Scatter(Object& object, float degrees) {
  object.SetLocalEuler({Random().Range(-degrees, degrees), Random().Range(-degrees, degrees), 0});
}

}  // namespace game
