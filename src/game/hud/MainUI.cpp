/*
 * Runs the combat screen: it builds the canvases around it, passes changes in the game on to the
 * bars and effects, and passes button clicks on to the player and camera. OnBecameInstance gathers
 * the parts and then calls Subscribe, which ties handlers to the game's signals and to the
 * buttons. From there on the handlers do the work, each checking for itself whether its action is
 * allowed at that moment.
 */
#include "game/hud/MainUI.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/bars/ConditionView.h"
#include "game/hud/bars/HeatShotCombo.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/bars/TopInfo.h"
#include "game/hud/bars/WeaponUI.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/hud/popups/CoinPopup.h"
#include "game/hud/sights/SightStar.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/showcase/WeaponCamera.h"
#include "game/store/UserData.h"

namespace game {
namespace {

// Added to a zombie's position so that the camera turns to its face and not to its feet.
constexpr float kFaceHeight = 1.6F;

}  // namespace

REGISTER_COMPONENT(MainUI);

void MainUI::Describe(Fields& fields) {
  fields("GameUI", GameUI)("DragPanel", DragPanel)("PlayerHitAni", PlayerHitAni)("Lifebar", Lifebar);
  fields("MainKey", MainKey)("MainCoin", MainCoin);
  fields("FireBtn", FireBtn)("FireDragImg", FireDragImg)("PropImg", PropImg);
  fields("AimBtn", AimBtn)("updateClipBtn", updateClipBtn)("lookBtn", lookBtn);
  fields("RifleBullet", RifleBullet)("FillValue", FillValue)("CountValue", CountValue);
  fields("UnlimitedBulletTxt", UnlimitedBulletTxt)("SniperBulletParent", SniperBulletParent);
  fields("UpdateClipFillImg", UpdateClipFillImg);
  fields("Sight", Sight)("SightPoint", SightPoint)("ShotgunSight", ShotgunSight)("RocketSight", RocketSight);
  fields("GrenadeSight", GrenadeSight)("AIM", AIM)("AIMPoint", AIMPoint);
  fields("propUI", propUI)("weaponUI", weaponUI)("topInfo", topInfo)("conditionView", conditionView);
  fields("HeadShotCombo", HeadShotCombo);
}

void MainUI::OnBecameInstance() {
  // The steps below depend on their order: the camera is needed for the key's viewport position,
  // and the world canvas for the store button and user data.
  PanelKit::root = Owner();
  UICamera = Owner().Parent()->Get<Camera>();
  scaleWithScreen = Get<Canvas>()->referenceSize;
  mainAudio = Get<AudioSource>();
  shotSightAnimator = ShotgunSight->Get<Animator>();
  mainKeyViewPos = UICamera->WorldToViewport(MainKey->Position());
  conditionView->SetActive(false);

  OtherCanvas = Instantiate("UI/WorldCanvas", Owner().Parent());
  storeBtn = OtherCanvas->Child("Info/StoreBtn")->Get<Button>();
  userData = OtherCanvas->FindInTree<UserData>(Search::All);
  WeaponCamera = Instantiate("Showcase/WeaponCamera")->FindInTree<game::WeaponCamera>(Search::All);
  // Comes last, because it connects to the store button and its handlers use the canvas found
  // above.
  Subscribe();
}

void MainUI::Subscribe() {
  VarnholtGame::Game().HP.changed.Connect(this, &MainUI::ShowHealth);
  VarnholtGame::Game().HeadshootCount.changed.Connect(this, &MainUI::OnHeadshot);
  GameEvenet::EnemyAttackEvent->Connect(this, &MainUI::FlashTowards);
  WorldCanvasActiveEvent->Connect(this, [this](bool show) { OtherCanvas->SetActive(show); });

  AimBtn->onClick.Connect(this, &MainUI::OnAimClicked);
  updateClipBtn->onClick.Connect(this, &MainUI::OnReloadClicked);
  lookBtn->onClick.Connect(this, &MainUI::OnLookClicked);
  // StartUI is looked up at the click, not here, since it is only created in Start.
  storeBtn->onClick.Connect(this, [] { StartUI::Ins()->OpenStore(0); });
}

void MainUI::Start() {
  // The start menu is put up under this canvas, and the combat part stays hidden behind it for
  // now.
  Instantiate("UI/StartUI", Owner());
  GameUI->SetActive(false);
}

void MainUI::MainAudioEnable(bool enable) {
  // The player's setting outweighs the caller: enabling with music switched off still pauses.
  if (!enable || !SettingInfo::Current().HasMusic) {
    mainAudio->Pause();
  } else if (!mainAudio->IsPlaying()) {
    mainAudio->Play();
  }
}

std::string MainUI::GetValue(std::string_view key) { return MainText(key); }

Vec2 MainUI::GetMousePosition() const { return ScreenToLocal(Input::PointerPosition()); }

Vec2 MainUI::ScreenToLocal(Vec2 pixel) const { return Get<Canvas>()->ScreenToLocal(pixel); }

void MainUI::ShowHealth(int health) {
  // The lower bound of 1 avoids a division by zero while MaxHP is 0. With 50 of 200 the bar gets
  // 0.25.
  topInfo->SetHP(float(health) / float(std::max(VarnholtGame::Game().MaxHP.Get(), 1)));
  conditionView->UpdateData(Condition::FullBlood, 1);
}

void MainUI::BreakStar() {
  // The flag is cleared in the same step as it is tested, so the star shatters once until hasStar
  // is set again.
  if (std::exchange(hasStar, false)) conditionView->Shatter(Condition::FullBlood);
}

void MainUI::FlashTowards(Ref<Object> attacker) {
  // Viewport x runs from 0 at the left edge to 1 at the right, so 0.5 is the middle of the
  // picture. An attacker exactly there counts as on the right.
  const bool onLeft = CameraSetting::Ins()->MainCamera->WorldToViewport(attacker->Position()).x < 0.5F;
  PlayerHitAni->PlayFrom(onLeft ? "PlayHitLeft" : "PlayHitRight");
}

void MainUI::ResetPlayerHit() { PlayerHitAni->PlayFrom("Idle"); }

void MainUI::OnHeadshot(int count) {
  // The signal also reports a count that is set back to 0, which is no headshot to celebrate.
  if (count <= 0) return;
  GetHeadshotFlyEvent();
  ShowMainCoinUIEvent();
}

void MainUI::OnAimClicked() {
  Player& player = *Player::Ins();
  // Aiming changes neither while the arms are busy nor while the guide holds the controls.
  if (!player.ArmsAreFree() || !IsGuideFree()) return;
  if (player.isAim) {
    player.CloseAim();
  } else {
    player.OpenAim();
  }
}

void MainUI::OnReloadClicked() {
  // A full clip, busy arms or an active guide each make the click do nothing.
  if (!IsGuideFree() || weaponUI->FullBullet() || !Player::Ins()->ArmsAreFree()) return;
  // The fire button is let go before the reload begins, so that it is not still held during it.
  CommonFireBtn::Ins()->Release();
  Player::Ins()->UpdateClip(false, true);
}

void MainUI::OnLookClicked() {
  const Vec3 nearest = ZombieMgr::Ins()->GetNearPlayer();
  // A zero position stands for no zombie to look at, and the camera then stays as it is.
  if (nearest != kZero) CameraSetting::Ins()->RotateCamera(nearest + kUp * kFaceHeight, 0);
  // The button hides after each click, whether or not the camera was turned.
  lookBtn->SetActive(false);
}

}  // namespace game
