/*
 * Fires single rounds through the scope and works the gun afterwards. UpdateClip chooses between
 * bolt and reload, Recover waits out the recoil and lowers the arms, and then either MagazineGun's
 * Reload or the bolt animation runs. SniperPullboltEndEvent frees the arms and reopens the aim.
 * The handles recovery and PullnoltPrecentCo keep each of these sequences single, and PutAway
 * stops both.
 */
#include "game/combat/guns/Sniper.h"

#include "engine/core/Time.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/hud/MainUI.h"
#include "game/hud/sights/SightStar.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kRecoilSeconds = 0.53F;
constexpr float kLongestBoltSeconds = 2;

bool IsBoltAction(const ArsenalInfo& weapon) { return weapon.Kind() == ArsenalType::Sniper && weapon.IsSingleShot(); }

}  // namespace

REGISTER_COMPONENT(Sniper);

void Sniper::OpenAim() {
  if (Holder().ArmsAreFree()) Motion().OnPlay("open_aim");
  ZoomIn();
}

void Sniper::CloseAim() {
  Holder().SetPositionWeight(false);
  Motion().OnPlay("back");
  ZoomOut();
}

void Sniper::SniperFire() {
  // A press without a ready sight is ignored; unlike the shotgun, this does not raise it.
  if (!*CameraSetting::isFire) return;
  BulletMgr::Ins()->FireBullet();
  Motion().OnPlay("attack", PlayerMotionControl::kFade);
  GameMgr::Ins()->UpdateBullet();
  CameraSetting::Ins()->SniperFireAnimator();
}

void Sniper::UpdateClip(bool hasBullet, bool clickAimBtn) {
  Motion().SetBool("HasBullet", hasBullet);
  // A loaded gun needs work only if it is bolt action. Loaded bolt action means Pullbolt, and an
  // empty clip means Reload for every kind.
  if (hasBullet && !IsBoltAction(Holder().arsenalInfo)) return;
  Holder().playerMotionType = hasBullet ? PlayerMotionType::Pullbolt : PlayerMotionType::Reload;
  // With an empty clip the weight stays until Recover has waited out the recoil.
  if (hasBullet) Holder().SetPositionWeight(false);
  // An earlier recovery still waiting would otherwise start a second bolt or reload of its own.
  recovery.Stop();
  recovery = Run(Recover(!hasBullet, clickAimBtn));
}

Sequence Sniper::Recover(bool reload, bool clickAimBtn) {
  // This path skips the recoil and the bullet time and waits a single frame.
  if (clickAimBtn) {
    co_await NextFrame();
    SniperBackEvent();
  } else {
    co_await Seconds(kRecoilSeconds);
    while (BulletMgr::Ins()->bulletTime) co_await NextFrame();
  }
  Holder().SetPositionWeight(false);
  if (Holder().isAim) Motion().OnPlay("back");
  if (reload) {
    SniperBackEvent();
    // From here the reload runs under Player's handle, so it is ended by StopReload and no longer
    // by stopping recovery.
    Holder().StartReload(Reload());
  } else {
    LaunchPullBolt();
  }
}

void Sniper::LaunchPullBolt() {
  Motion().OnPlay("pullbolt", PlayerMotionControl::kFade);
  PullnoltPrecentCo.Stop();
  PullnoltPrecentCo = Run(ShowBoltProgress());
  MainUI::Ins()->AIM->SetActive(true);
}

Sequence Sniper::ShowBoltProgress() {
  // Gives up after two seconds of play, in case the bolt animation never reaches its done mark.
  // Paused frames do not count.
  for (float waited = 0; waited < kLongestBoltSeconds;) {
    if (Motion().PlayingAnimator("pullbolt") && ShowProgress()) co_return CloseBoltProgress();
    co_await NextFrame();
    if (GameMgr::Ins()->IsPlaying()) waited += Time::Delta();
  }
}

void Sniper::PutAway() {
  recovery.Stop();
  PullnoltPrecentCo.Stop();
}

void Sniper::OnClipEvent(std::string_view name) {
  if (name == "SniperBackEvent") SniperBackEvent();
  if (name == "SniperPullboltEndEvent") SniperPullboltEndEvent();
}

void Sniper::SniperBackEvent() { Motion().BackEvent(); }

void Sniper::SniperPullboltEndEvent() {
  // A long frame can skip the last tenth of the animation, in which the display would have closed itself.
  if (PullnoltPrecentCo.IsRunning()) CloseBoltProgress();
  // Freed first, since OpenAim checks the arms before it plays its animation.
  Holder().playerMotionType = PlayerMotionType::None;
  Holder().OpenAim();
}

void Sniper::CloseBoltProgress() {
  PullnoltPrecentCo.Stop();
  MainUI::Ins()->UpdateClip(1);
  MainUI::Ins()->Sight->SetActive(false);
}

void Sniper::OnRefilled() { MainUI::Ins()->UpdateSniperClip(GameMgr::Ins()->model.bulletCount); }

void Sniper::OnReadyToAim() { Holder().SetPositionWeight(true); }

}  // namespace game
