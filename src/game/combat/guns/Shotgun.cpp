/*
 * Fires blasts of pellets and reloads shell by shell, paced by events in the animation clips
 * instead of a reload sequence. ShotgunFire raises the sight while CameraSetting::isFire is false,
 * and otherwise blasts once fireTime has run out. ShotgunPullboltEndEvent then returns to the aim
 * or, with no bullet left, starts the reload animation, in which each ShotgunReloadEvent adds one
 * shell until the clip is full or clickFireBtn asks for an end.
 */
#include "game/combat/guns/Shotgun.h"

#include "engine/anim/Solvers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/WeaponUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

// Degrees.
constexpr float kPelletSpread = 3;
constexpr float kFixedSpread = 2;

constexpr Vec3 kCartridgeScale{0.3F};

}  // namespace

REGISTER_COMPONENT(Shotgun);
REGISTER_COMPONENT(ShotgunFirePoint);

void ShotgunFirePoint::Start() { Scatter(Owner(), kFixedSpread); }

void Shotgun::OpenAim() {
  if (Holder().ArmsAreFree()) Motion().OnPlay("open_aim");
  MainUI::Ins()->ShowRifleInfo(true);
  ZoomIn();
}

void Shotgun::CloseAim() {
  Motion().BackEvent();
  ZoomOut();
}

bool Shotgun::RuningAnimatorName(std::string_view animatorName) const { return Motion().PlayingAnimator(animatorName); }

void Shotgun::ShotgunFire() {
  Log::Info("{}", *CameraSetting::isFire);
  if (!*CameraSetting::isFire) return OpenAim();
  Log::Info("{}", Holder().aimIK->weight);
  // Update counts this down and lets it run below zero. Setting it to fireRate, not adding to it,
  // means that a long rest earns no extra blasts.
  if (fireTime > 0) return;
  fireTime = fireRate;
  Log::Info("fire fire fire");
  Blast();
}

void Shotgun::Blast() {
  BulletMgr& shots = *BulletMgr::Ins();
  Holder().refleFireParticle->Play();
  for (const Ref<Object>& pellet : Holder().shotgunFirePointTrans) {
    Scatter(*pellet, kPelletSpread);
    shots.FireBullet(pellet);
  }
  // Called once after the loop, so all the pellets together count as one shot.
  GameMgr::Ins()->UpdateBullet();
  Motion().OnPlay("attack", 0, 0);
  CameraSetting::Ins()->GunShake();
  MainUI::Ins()->shotSightAnimator->PlayFrom("ShotgunSight");
  PlaySound("shotgun_fire");
  shots.GetShell(shellPoint->Position(), shellPoint->Rotation(), kCartridgeScale);
}

void Shotgun::Update() {
  // The wait between blasts also stands still while the game is paused or another weapon is held.
  if (!GameMgr::Ins()->IsPlaying() || !Holder().HoldsShotgun()) return;
  if (Holder().playerMotionType == PlayerMotionType::Reload && RuningAnimatorName("reload")) {
    // Whole passes of the animation are dropped, so the bar starts again with each one: 2.25 shows
    // as 0.25.
    MainUI::Ins()->UpdateClip(std::fmod(Motion().GetCurrentAnimatorStateInfo().normalizedTime, 1.0F));
  }
  fireTime -= Time::Delta();
}

void Shotgun::UpdateClip(bool hasBullet, bool clickReloadBtn) {
  Motion().SetBool("HasBullet", hasBullet);
  if (hasBullet) return;
  Holder().playerMotionType = PlayerMotionType::Reload;
  Holder().SetPositionWeight(false);  // or the back would twist to keep the tilted gun on target
  Motion().OnPlay("reload");
  // A reload by button lowers the sight here. After the last shot ShotgunPullboltEndEvent does it,
  // once the bolt is done.
  if (clickReloadBtn) CloseAim();
}

void Shotgun::OnClipEvent(std::string_view name) {
  // The names must match the events set in the animation clips, and others are ignored.
  if (name == "SetWeighEvent") SetWeighEvent();
  if (name == "ShotgunPullboltEndEvent") ShotgunPullboltEndEvent();
  if (name == "ShotgunReloadEvent") ShotgunReloadEvent();
}

void Shotgun::SetWeighEvent() {
  // With an empty gun the weight stays down, since the reload is about to tilt it.
  if (Holder().GetHasBullet()) Holder().SetPositionWeight(true);
  PlaySound("shotgun pump");
}

void Shotgun::ShotgunPullboltEndEvent() {
  Log::Info("Pullbolt结束");
  if (Holder().GetHasBullet()) {
    Holder().playerMotionType = PlayerMotionType::None;
    Motion().OnPlay("aim", PlayerMotionControl::kFade);
    Log::Info("None");
  } else {
    Motion().OnPlay("reload");
    CloseAim();
    Log::Info("reload");
  }
}

void Shotgun::ShotgunReloadEvent() {
  MainUI& hud = *MainUI::Ins();
  Model& model = GameMgr::Ins()->model;
  PlaySound("shotgun reload insert");
  hud.ShowRifleInfo(false);
  *CameraSetting::isFire = false;
  model.bulletCount = std::min(model.bulletCount + 1, model.MaxBulletCount);
  hud.UpdateRifleClip(model.bulletCount);
  hud.weaponUI->UpdateClip(model.bulletCount);
  // The shell is counted before this test, so an interrupted reload still gains one. With 3 of 8
  // loaded and clickFireBtn set, the next event makes 4 and ends the reload.
  if (model.bulletCount < model.MaxBulletCount && !clickFireBtn) return;

  clickFireBtn = false;
  // OpenAim below plays its animation only with free arms, so the state is reset first.
  Holder().playerMotionType = PlayerMotionType::None;
  Motion().SetBool("HasBullet", true);
  Holder().isAim = false;  // the sight opens anew, or it would never be ready to fire again
  OpenAim();
  hud.UpdateClip(1);
}

}  // namespace game
