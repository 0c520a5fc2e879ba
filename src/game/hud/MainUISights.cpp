/*
 * Chooses the sight for the gun or prop in hand and moves it. SetSight and SetSight_Prop both
 * start with HideAllSight, so one sight replaces another and a running grenade slide ends. The
 * sniper scope is handled apart: ShowSniperAIM swaps it with the crosshair, and SetAIMApha sets
 * how opaque it is.
 */
#include "game/hud/MainUI.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/combat/player/Player.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/sights/SightStar.h"

namespace game {
namespace {

// The defaults serve the guns that CrosshairOf does not name. A null dot leaves SightPoint hidden.
struct Crosshair {
  const char* piece = "S20003";
  const char* dot = nullptr;
};

Crosshair CrosshairOf(const std::string& gunID) {
  if (gunID == IdOf(GunName::MP5)) return {"S10001"};
  if (gunID == IdOf(GunName::M416)) return {"S10002", "m401"};
  if (gunID == IdOf(GunName::AK47)) return {"S10003", "ak01"};
  return {};
}

bool HoldsSniper() { return Player::Ins()->GunType == GunType::Sniper; }

}  // namespace

void MainUI::SetSight(const std::string& gunID) {
  HideAllSight();
  if (gunID == IdOf(GunName::BenelliM4)) {
    ShotgunSight->SetActive(true);
  } else {
    const Crosshair crosshair = CrosshairOf(gunID);
    SetSightSprite(crosshair.piece);
    if (crosshair.dot) SetSightPointSprite(crosshair.dot);
  }
  // Comes after the choice by id, so that this sprite replaces the default one set above.
  if (Player::Ins()->GunType == GunType::HeavyMachineGun) SetSightSprite("S20033");
  if (HoldsSniper()) {
    const bool single = Tables().arsenalAssets.GetCurUseArsenalInfo(GunType::Sniper).IsSingleShot();
    AIMPoint->sprite = GetSprite(single ? "aimSingle" : "aimContinue");
  }
}

void MainUI::SetSight_Prop(PropType pt) {
  HideAllSight();
  // Grenade and Electric share one sight; a prop that is neither of these nor a Rocket shows none.
  GrenadeSight->SetActive(pt == PropType::Grenade || pt == PropType::Electric);
  RocketSight->SetActive(pt == PropType::Rocket);
}

void MainUI::HideAllSight() {
  Sight->SetActive(false);
  SightPoint->SetActive(false);
  for (const Ref<Object>& sight : {ShotgunSight, RocketSight, GrenadeSight}) sight->SetActive(false);
  // Stopped before the position is reset, or the slide would move the sight away again on the next
  // frame.
  grenadeSlide.Stop();
  GrenadeSight->SetLocalPosition(kZero);
}

void MainUI::SetSightSprite(const std::string& spriteName) {
  Sight->SetActive(true);
  Sight->SetSprite(GetSprite(spriteName));
}

void MainUI::SetSightPointSprite(const std::string& spriteName) {
  SightPoint->SetActive(true);
  SightPoint->SetSpriteAtNativeSize(GetSprite(spriteName));
}

void MainUI::EnableSight(bool enable) { Sight->ShowPieces(enable); }

void MainUI::SetSightOffset(float moveSize) { Sight->Kick(moveSize); }

void MainUI::ShowSniperAIM(bool isShow) {
  if (!HoldsSniper() || propUI->IsProp()) return;
  Sight->SetActive(!isShow);
  // Made transparent before it is shown, so the scope does not flash up at its last opacity.
  if (isShow) SetAIMApha(0);
  AIM->SetActive(isShow);
}

void MainUI::SetAIMApha(float value) {
  if (HoldsSniper()) AIM->color = AIMPoint->color = kBlack.WithAlpha(Clamp01(value));
}

void MainUI::SetAimImg(bool isAim) {
  AimBtn->Get<Image>()->SetSpriteAtNativeSize(GetSprite(isAim ? "miao2" : "miao1"));
}

void MainUI::GrenadeMove(Vec2 screenView, float time) {
  grenadeSlide.Stop();
  // The target arrives as a fraction of the screen: (0.5, 0.5) at 1920 by 1080 is pixel (960,
  // 540).
  grenadeSlide = Run(SlideGrenadeSight(ScreenToLocal(screenView * Vec2(UICamera->PixelSize())), time));
}

Sequence MainUI::SlideGrenadeSight(Vec2 goal, float time) {
  // With a time of 1 and frames of 0.25 seconds the sight stands at 0.25, 0.5 and 0.75 of the way,
  // and the line after the loop puts it exactly on the goal. A time of 0 skips the loop, and with
  // it the division.
  for (float t = Time::Delta(); t < time; t += Time::Delta()) {
    GrenadeSight->SetLocalPosition(Vec3(goal * (t / time), 0));
    co_await NextFrame();
  }
  GrenadeSight->SetLocalPosition(Vec3(goal, 0));
}

}  // namespace game
