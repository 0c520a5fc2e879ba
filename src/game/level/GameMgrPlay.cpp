/*
 * Keeps the score of a running level and decides how it ends. Shots and kills change the counters
 * in model, which are then passed to the HUD, and a kill also leads through CheckVictory to Win.
 * Win and Lose act only while outcome is Open, so the first of them settles the level until Reopen
 * takes back a defeat. OnPause and OnResume switch the game state, the play controls, the zombies
 * and the player's motion together.
 */
#include "game/level/GameMgr.h"

#include "engine/scene/World.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/Global.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/bars/WeaponUI.h"
#include "game/hud/cards/UnlockZombiePanel.h"
#include "game/hud/controls/CommonFireBtn.h"
#include "game/hud/controls/DragEvent.h"
#include "game/hud/results/EvaluatePanel.h"
#include "game/level/scenery/WeatherMgr.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kVictoryDelay = 2;  // seconds in which the last zombie falls
constexpr int kAllStars = 3;

void ShowPlayControls(bool show) {
  MainUI::Ins()->OtherCanvas->SetActive(show);
  MainUI::Ins()->FireBtn->SetActive(show);
}

}  // namespace

// With unlimited bullets the count stays as it is, but the displays and the player are still
// refreshed.
void GameMgr::UpdateBullet() {
  if (!*PropUI::UnlimitedBullet) --model.bulletCount;
  MainUI& hud = *MainUI::Ins();
  hud.UpdateSniperClip(model.bulletCount);
  hud.weaponUI->UpdateClip(model.bulletCount);
  Player::Ins()->UpdateClip(model.bulletCount > 0, false);
  if (model.GunType == GunType::Rifle || model.GunType == GunType::HeavyMachineGun) hud.UpdateRifleClip(model);
}

void GameMgr::UpdateZombie() {
  ++model.KillZombieCount;
  MainUI::Ins()->UpdateZombieCount(model);
  CheckVictory(kVictoryDelay);
}

void GameMgr::CheckVictory(float panelDelay) {
  // Zombies that got through no longer have to be killed: with MaxZombie 20 and 3 through, 17
  // kills win. If RunAwayCount is 3 as well, the line is overrun and no number of kills wins. The
  // test for more than 0 keeps a RunAwayCount of 0 from counting as overrun at the start.
  const int through = VarnholtGame::Game().ToDefendZombieCount.Get();
  const bool overrun = through > 0 && through >= curLevelCfg.DefendPoint.RunAwayCount;
  if (!overrun && model.KillZombieCount >= model.MaxZombie - through) Win(panelDelay);
}

void GameMgr::Win(float panelDelay) {
  if (outcome != Outcome::Open || gameState == GameState::Home) return;
  outcome = Outcome::Won;
  MainUI::Ins()->ShowVictorPanel(panelDelay);
}

bool GameMgr::Lose(GameFailedType cause) {
  // True goes only to the call that lost the level, so a caller such as NPC::Failed can leave out
  // its defeat scene otherwise.
  if (outcome != Outcome::Open || gameState == GameState::Home) return false;
  outcome = Outcome::Lost;
  Global::GameFailed->Set(cause);
  return true;
}

void GameMgr::Reopen() {
  if (outcome != Outcome::Lost) return;
  outcome = Outcome::Open;
  Global::ResetData();
  // Kills made while the level was lost were counted, but Win refused them. Without this check a
  // level whose last zombie fell in that time would stay open.
  CheckVictory(kVictoryDelay);
}

void GameMgr::SkipLevel() {
  if (outcome != Outcome::Open) return;
  OnPause();
  if (mLevelMode == LevelMode::Level) VarnholtGame::Assets().UpdateStar(model.CurLevel, kAllStars);
  Win(0);
}

void GameMgr::OnPause() {
  gameState = GameState::Pause;
  // A held fire button is let go before ShowPlayControls hides it.
  if (CommonFireBtn::Ins()->fireDown) CommonFireBtn::Ins()->Release();
  PlaySound("菜单Pause");
  ShowPlayControls(false);
  ZombieMgr::Ins()->OnPause();
  Player::Ins()->playerMotionControl->OnPause();
}

void GameMgr::OnResume() {
  gameState = GameState::Gameing;
  PlaySound("菜单Click 2");
  ShowPlayControls(true);
  ZombieMgr::Ins()->OnResume();
  Player::Ins()->playerMotionControl->OnResume();
}

void GameMgr::ShowUnlockZombiePanel(const std::string& zombieID) { Run(ShowZombieCard(zombieID)); }

// The ID is taken by value because the sequence can outlive the caller's string.
Sequence GameMgr::ShowZombieCard(std::string zombieID) {
  const ZombieCharacter& zombie = Tables().zombieCharacterAssets.Row(zombieID);
  // Asked again on each frame of the wait, since another sequence for the same zombie may have
  // marked its card as shown meanwhile.
  const auto isDue = [&] { return zombie.PopupInfo != kZero && PlayerPrefsData::GetInt(zombieID) != 1; };
  while (isDue() && !(IsPlaying() && outcome == Outcome::Open)) co_await NextFrame();
  if (!isDue()) co_return;
  MainUI::Ins()->GameUI->SetActive(false);
  weatherMgr->SetSunLight(0);
  const Ref<Object> card = Instantiate("UI/UnlockZombiePanel", MainUI::Ins()->Owner());
  card->Get<UnlockZombiePanel>()->Init(zombie, zombieID, zombie.PopupInfo);
  PlayerPrefsData::SetInt(zombieID, 1);
  OnPause();
}

Sequence GameMgr::ShowEvaluate() {
  co_await Seconds(1);
  const Ref<Object> prompt = Instantiate("UI/EvaluatePanel", MainUI::Ins()->Owner());
  prompt->Get<EvaluatePanel>()->EvaluateEvent.Connect(this, [] { MainUI::Ins()->ShowVictorPanel(0); });
  MainUI::Ins()->GameUI->SetActive(false);
  MainUI::Ins()->AIM->SetActive(false);
  *DragEvent::Pressing = false;
}

}  // namespace game
