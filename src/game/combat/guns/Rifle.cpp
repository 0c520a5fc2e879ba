/*
 * Adds the rifle's animations and display to the cycle of MagazineGun. An empty clip sets the
 * Reload state and hands the shared Reload sequence to Player, and once refilled, AimWhenLoaded
 * brings the gun up if the fire button is held.
 */
#include "game/combat/guns/Rifle.h"

#include "engine/fx/ParticleSystem.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"

namespace game {

REGISTER_COMPONENT(Rifle);

void Rifle::OpenAim() {
  // Busy arms only suppress the animation; the display and the zoom follow in either case.
  if (Holder().ArmsAreFree()) Motion().OnPlay("open_aim", PlayerMotionControl::kFade);
  MainUI::Ins()->ShowRifleInfo(true);
  ZoomIn();
}

void Rifle::CloseAim() {
  Motion().BackEvent();
  ZoomOut();
}

void Rifle::UpdateClip(bool hasBullet, bool /*clickReloadBtn*/) {
  Motion().SetBool("HasBullet", hasBullet);
  // The animator learns of both states, but only an empty clip goes on to reload.
  if (hasBullet) return;
  Holder().playerMotionType = PlayerMotionType::Reload;
  Holder().SetPositionWeight(false);
  Motion().OnPlay("reload", PlayerMotionControl::kFade);
  Holder().StartReload(Reload());
}

void Rifle::RifleFire() { Holder().refleFireParticle->Play(); }

void Rifle::OnRefilled() {
  MainUI::Ins()->UpdateRifleClip(GameMgr::Ins()->model);
  Run(AimWhenLoaded());
}

void Rifle::OnReadyToAim() {
  if (Holder().ArmsAreFree()) Holder().SetPositionWeight(true);
  MainUI::Ins()->ShowRifleInfo(true);
}

}  // namespace game
