/*
 * Holds the state of the prop bar and passes each change on to the player, the camera and the HUD.
 * `selected` is the prop in hand, with None for the gun, and ClickDropState switches between the
 * two. Update runs the cooldowns only while the game is playing, but reads keys in any state,
 * because a tutorial pauses the level and still waits for its key. GuideSwitchProp starts such a
 * tutorial and ClearGuide takes it down.
 */
#include "game/hud/bars/PropUI.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/World.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/combat/props/Brandish.h"
#include "game/combat/props/PropMgr.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropSlot.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kBatReach = 4;
constexpr float kBadgeSeconds = 1.5F;

}  // namespace

REGISTER_COMPONENT(PropUI);

void PropUI::Describe(Fields& fields) {
  fields("slots", slots)("brandishTips", brandishTips)("headshootBtn", headshootBtn)("headshootAni2", headshootAni2);
}

void PropUI::Start() {
  PitchOnEffect(selected);
  UpdateProp();
}

void PropUI::Update() {
  if (GameMgr::Ins()->IsPlaying()) RunTimers();
  ReadKeys();
  UpdateBatHint();
}

PropSlot& PropUI::Slot(PropType pt) const {
  for (const Ref<PropSlot>& slot : slots) {
    if (slot->type == pt) return *slot;
  }
  Fail("{}: there is no button for prop {}", Owner().Where("/PropUI/slots"), IdOf(pt));
}

void PropUI::InitLevel(GunType gt) {
  *UnlimitedBullet = false;
  // Cleared before the rocket is picked: were Rocket still selected from an earlier level,
  // ClickDropState would take it for a second press and go back to the gun.
  selected = held = PropType::None;
  PropMgr::Ins()->InitLevel();
  if (gt == GunType::Rocket) ClickDropState(PropType::Rocket);
  headshootBtn->SetActive(false);
  for (const Ref<PropSlot>& slot : slots) slot->SetTimer(0);
}

void PropUI::UpdateProp() {
  const bool allowed = !IsIssuedGun(GameMgr::Ins()->model.GunType);
  for (const Ref<PropSlot>& slot : slots) {
    // Using the last unlimited-bullets prop brings its count to 0 while the effect has just begun,
    // so the button stays up to show the time left.
    const bool running = slot->type == PropType::Unlimited && *UnlimitedBullet;
    slot->SetActive(allowed && (slot->Count() > 0 || running));
    slot->ShowCount();
  }
}

void PropUI::RunTimers() {
  for (const Ref<PropSlot>& slot : slots) slot->Tick();
  // The effect has no clock of its own: it lasts as long as its button's cooldown. UpdateProp then
  // hides the button if none are left.
  if (*UnlimitedBullet && Slot(PropType::Unlimited).IsReady()) {
    *UnlimitedBullet = false;
    UpdateProp();
  }
}

float PropUI::RocketTimer() const { return Slot(PropType::Rocket).Timer(); }

void PropUI::SetRocketTimer(float seconds) { Slot(PropType::Rocket).SetTimer(seconds); }

void PropUI::UpdateBatHint() {
  const PropSlot& bat = Slot(PropType::BaseballBat);
  // The hint keeps its state while the bat is used up or cooling down, which is why ClickBat hides
  // it itself.
  if (bat.Count() <= 0 || !bat.IsReady()) return;
  brandishTips->SetActive(ZombieMgr::Ins()->HasInRangeZombie(Player::Ins()->Position(), kBatReach));
}

void PropUI::ClickDropState(PropType pt) {
  if (pt == PropType::None || pt == selected) {
    TakeGun();
  } else {
    TakeProp(pt);
  }
}

void PropUI::TakeProp(PropType pt) {
  Brandish::DestroyAll();
  CameraSetting::Ins()->cameraView->PropOpenAim();
  CameraSetting::Ins()->PropSensitivity();
  // The exchange hands Save the prop that is being put away: going from Grenade to Rocket, Save
  // gets Grenade while `selected` is already Rocket.
  PropMgr::Ins()->Save(std::exchange(selected, pt));
  PropMgr::Ins()->LaunchProp(pt);
  Player::Ins()->LaunchProp(pt);
  PitchOnEffect(pt);
  MainUI::Ins()->ChangePropUpdateUI(pt);
  MainUI::Ins()->SetSight_Prop(pt);
}

void PropUI::TakeGun() {
  const GunType gun = Player::Ins()->GunType;
  PropMgr::Ins()->Save(std::exchange(selected, PropType::None));
  Player::Ins()->ChangeWeapon(gun);
  MainUI::Ins()->ShowGunButtons(true);
  CameraSetting::Ins()->ChangeWeapon(gun);
  MainUI::Ins()->UpdateClip();
}

void PropUI::Fire() {
  // The prop is passed on before `selected` is cleared, since PropFire needs to know what flies.
  Player::Ins()->playerMotionControl->PropFire(selected);
  selected = PropType::None;
  PropMgr::Ins()->Fire();
  headshootBtn->SetActive(false);
}

void PropUI::PitchOnEffect(PropType pt) {
  for (const Ref<PropSlot>& slot : slots) slot->ShowSelected(slot->type == pt);
}

void PropUI::UpdateProgress() {
  headshootBtn->SetActive(true);
  headshootBtn->Get<ClipPlayer>()->Play("headshootBtn");
  headshootAni2->Play("headshoot");
  // A badge shown again restarts its time: with a second one after 1 second, it goes at 2.5
  // seconds rather than at 1.5.
  badgeHiding.Stop();
  badgeHiding = Scheduler::Delay(this, kBadgeSeconds, [this] { headshootBtn->SetActive(false); });
}

void PropUI::GuideSwitchProp(GuideType guideType, bool resetMotion) {
  // ClearGuide sets guideType to None, so it has to run before the new type is stored.
  ClearGuide();
  MainUI::Ins()->guideType = guideType;
  // A painkiller still at work pays out its health now, because PointAt cancels it further down
  // and the healing would be lost.
  if (healing.IsRunning()) FinishPainkiller();
  MainUI::Ins()->FireBtn->SetActive(false);
  Player& player = *Player::Ins();
  if (guideType != GuideType::GuideUnlimited) player.StopReload();
  if (resetMotion) player.playerMotionType = PlayerMotionType::None;
  for (const Ref<PropSlot>& slot : slots) {
    if (slot->guide == guideType) PointAt(*slot);
  }
}

void PropUI::PointAt(PropSlot& slot) {
  // Timers stand still in the pause, so one that ran would keep the button from ever answering.
  slot.SetTimer(0);
  // Admit turns down every prop while the painkiller's timer runs, so that timer has to be zero
  // too, or the guided press would be refused.
  CancelPainkiller();
  slot.Highlight();
  propGuideUI = PoolManager::Ins()->Clone("UI", "PropGuideUI", Owner());
  UiRect::Of(Owner()).LayOut();
  propGuideUI->Child("Point")->SetPosition(slot.Position());
  propGuideUI->GetInTree<Text>()->Set(MainText(NameOf(slot.guide)));
}

void PropUI::ClearGuide() {
  MainUI::Ins()->guideType = GuideType::None;
  if (propGuideUI) propGuideUI->Destroy();
  for (const Ref<PropSlot>& slot : slots) slot->StopAttention();
}

}  // namespace game
