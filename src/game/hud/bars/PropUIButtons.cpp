/*
 * Turns taps and number keys into the use of props. Each press goes through Admit, which checks
 * the cooldowns and any tutorial. After that the props differ: the rocket is only selected, a
 * throwable is selected on the press and thrown on the release, the bat and the painkiller are
 * selected, fired and spent in one go, and unlimited bullets set a flag without being selected.
 */
#include "game/hud/bars/PropUI.h"

#include "engine/input/Input.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropSlot.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/hud/controls/PointerHandler.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr std::pair<Keyboard, PropType> kClickKeys[] = {{Keyboard::Digit1, PropType::Rocket},
                                                        {Keyboard::Digit4, PropType::BaseballBat},
                                                        {Keyboard::Digit5, PropType::Painkiller}};
constexpr std::pair<Keyboard, PropType> kThrowKeys[] = {{Keyboard::Digit2, PropType::Grenade},
                                                        {Keyboard::Digit3, PropType::Electric}};

}  // namespace

void PropUI::OnCreate() {
  Slot(PropType::Rocket).Get<Button>()->onClick.Connect(this, &PropUI::ClickRocket);
  Slot(PropType::BaseballBat).Get<Button>()->onClick.Connect(this, &PropUI::ClickBat);
  Slot(PropType::Painkiller).Get<Button>()->onClick.Connect(this, &PropUI::ClickPainkiller);
  Slot(PropType::Unlimited).Get<Button>()->onClick.Connect(this, &PropUI::ClickUnlimited);
  // Throwables need the press and the release apart, which a click can't tell, so they get a
  // pointer handler instead.
  for (const PropType pt : {PropType::Grenade, PropType::Electric}) {
    const Ref<PointerHandler> handler = Slot(pt).Owner().Add<PointerHandler>();
    handler->pointerDownEvent = [this, pt] { PressThrowable(pt); };
    handler->pointerUpEvent = [this, pt] { ReleaseThrowable(pt); };
  }
}

// A key presses as a tap would: not through the pause panel or a card, which hold up the level; a tutorial does too,
// and waits for its key. A release still throws what a press took up.
void PropUI::ReadKeys() {
  const bool pressable = GameMgr::Ins()->IsPlaying() || !MainUI::Ins()->IsGuideFree();
  for (const auto& [key, pt] : kClickKeys) {
    // The key clicks the button itself and so takes the same path as a tap. A hidden button, such
    // as that of a prop with none left, ignores its key.
    if (pressable && Input::KeyPressed(key) && Slot(pt).IsActive()) Slot(pt).Get<Button>()->Click();
  }
  for (const auto& [key, pt] : kThrowKeys) {
    if (pressable && Input::KeyPressed(key) && Slot(pt).IsActive()) PressThrowable(pt);
    if (Input::KeyReleased(key) && Slot(pt).IsActive()) ReleaseThrowable(pt);
  }
}

bool PropUI::Admit(PropType pt) {
  const PropSlot& slot = Slot(pt);
  // The painkiller's cooldown blocks all props and not just its own, as the hands are busy until
  // it ends.
  if (!slot.IsReady() || !Slot(PropType::Painkiller).IsReady()) return false;
  if (MainUI::Ins()->IsGuideFree()) return true;
  // During a tutorial only the prop it points at gets through. That press also resumes the game,
  // so Admit is to be called once for a press and not as a plain query.
  if (MainUI::Ins()->guideType != slot.guide) return false;
  GameMgr::Ins()->OnResume();
  ClearGuide();
  MainUI::Ins()->UpdateClipFillImg->SetActive(false);
  return true;
}

void PropUI::Spend(PropType pt) {
  // The count goes down before UpdateProp reads it, so a button whose last prop was just used
  // disappears here.
  GameMgr::Ins()->insideGameProperties.UpdateDate(pt, -1);
  Slot(pt).StartTimer();
  UpdateProp();
}

void PropUI::UseAtOnce(PropType pt) {
  ClickDropState(pt);
  CommonFireBtn::Ins()->Press();
  Spend(pt);
}

void PropUI::ClickRocket() {
  // In a level played with the rocket as its gun, InitLevel has already selected the prop, and
  // another ClickDropState would switch it off.
  if (Admit(PropType::Rocket) && GameMgr::Ins()->model.GunType != GunType::Rocket) ClickDropState(PropType::Rocket);
}

void PropUI::PressThrowable(PropType pt) {
  if (!Admit(pt)) return;
  ClickDropState(pt);
  held = pt;
}

void PropUI::ReleaseThrowable(PropType pt) {
  if (held != pt) return;
  // Cleared at once, so that a second release, from the key after the pointer for example, throws
  // nothing.
  held = PropType::None;
  if (selected != pt) return;  // put away meanwhile, so the press would fire the gun
  CommonFireBtn::Ins()->Press();
  Slot(pt).StartTimer();
}

void PropUI::ClickBat() {
  if (!Admit(PropType::BaseballBat)) return;
  UseAtOnce(PropType::BaseballBat);
  brandishTips->SetActive(false);
}

void PropUI::ClickPainkiller() {
  if (!Admit(PropType::Painkiller)) return;
  UseAtOnce(PropType::Painkiller);
  healing.Stop();
  // This has to follow UseAtOnce, which starts the cooldown that is read here as the delay. The
  // health thus arrives after the same span that holds up the other props.
  healing = Scheduler::Delay(this, Slot(PropType::Painkiller).Timer(), [this] { FinishPainkiller(); });
}

void PropUI::FinishPainkiller() {
  // When a tutorial finishes the painkiller early, the pending delay is dropped, or it would heal
  // a second time.
  healing.Stop();
  Player::Ins()->AddHP(Tables().propAssets.GetCurPropInfo(PropType::Painkiller).hp);
  Player::Ins()->playerMotionControl->StopProp_Event();
}

void PropUI::CancelPainkiller() {
  healing.Stop();
  Slot(PropType::Painkiller).SetTimer(0);
}

void PropUI::ClickUnlimited() {
  if (!Admit(PropType::Unlimited)) return;
  *UnlimitedBullet = true;
  // The flag is set before this, because UpdateProp would otherwise hide the button when the last
  // one is spent.
  Spend(PropType::Unlimited);
}

}  // namespace game
