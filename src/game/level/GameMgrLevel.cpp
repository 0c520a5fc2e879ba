/*
 * Starts and ends levels inside the one lasting scene. InitLevel ends whatever was running, resets
 * the shared state, fills the model from the level's record, and then lets the player, camera,
 * zombies, waves and HUD set themselves up from it. QuitGame goes through the same EndLevel, then
 * puts the HUD, camera and player back for the lobby. The picture settings live here too, as both
 * paths change them.
 */
#include "game/level/GameMgr.h"

#include "engine/assets/AssetCache.h"
#include "engine/core/Log.h"
#include "engine/framework/Scheduler.h"
#include "engine/platform/Process.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/combat/player/PlayerMoveControl.h"
#include "game/combat/props/Electric_Fx.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/state/Global.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/bars/WeaponUI.h"
#include "game/level/scenery/Culling.h"
#include "game/level/scenery/WeatherMgr.h"
#include "game/level/waves/ZombieWaveMgr.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/store/UserData.h"

namespace game {
namespace {

constexpr float kHeavyGunHeadshot = 2;

}  // namespace

void GameMgr::InitLevel(int level, game::LevelMode levelMode) {
  const bool defend = levelMode == LevelMode::Defend;
  // Found before the old level is torn down. The reference serves only until curLevelCfg takes its
  // own copy below.
  const LevelCfg2& record = defend ? Tables().playingMethodConfig.defendModeConfig.front() : GetLevelCfg(level);
  // Work of the old level must stop before the resets that follow, or it could still act on the
  // new state.
  EndLevel();
  Global::ResetData();
  InitQuatily(PlayerPrefsData::GetInt("Quatily"));
  // Saved as a percentage: 75 gives a scale of 0.75, and a missing setting gives full resolution.
  InitResolutionScale(float(PlayerPrefsData::GetInt("Resolution", 100)) / 100);

  mLevelMode = levelMode;
  curLevelCfg = record;
  gameState = GameState::StartMotion;
  outcome = Outcome::Open;
  // Decided now, because a win raises completeLevel: with 7 completed, level 5 is a replay and
  // level 8 is not.
  secondLevel = completeLevel >= level;
  weatherMgr->SetActive(true);
  // The model comes first, since the components below are handed its gun type, weather and level.
  InitModel(level);
  InitLevelComponents();

  ReleaseUnusedAssets();
  // Electric fields left from the last fight go back to their pool.
  for (const auto& field : FindAllInWorld<Electric_Fx>()) PoolManager::Ins()->Save(field->Owner());
  gameTime.Init();
  // The level before and the menus between let go of much that would otherwise stay in the heap's pages all fight.
  ReturnFreeMemory();
}

void GameMgr::EndLevel() {
  Global::UseWeaponIndex = 1;
  // Sequences and per-frame tasks are cleared before the signal is raised, so anything a listener
  // starts in answer is not wiped out by these two lines.
  StopSequences();
  Scheduler::EveryFrame().Clear();
  levelEnding();
}

void GameMgr::InitModel(int level) {
  model.CurLevel = level;
  model.MaxZombie = curLevelCfg.ZombieTotal();
  model.KillZombieCount = 0;
  model.GunType = curLevelCfg.GunType;
  model.Weather = curLevelCfg.Weather;
  // Needs GunType from above and sets MaxBulletCount, from which the next line fills the magazine.
  InitCurGunProperty();
  model.bulletCount = model.MaxBulletCount;
  VarnholtGame::Game().ResetData();
  curRoleInfo = Tables().roleAssets.GetCurUseRole();
}

void GameMgr::InitLevelComponents() {
  BulletMgr::Ins()->InitLevel(model);
  Player::Ins()->InitLevel(model.GunType, model.Weather);
  Player::Ins()->playerMoveControl->InitMove();
  CameraSetting::Ins()->InitLevel(model.GunType, curLevelCfg);
  ZombieMgr::Ins()->InitZombie(curLevelCfg);
  ZombieWaveMgr::Ins()->InitLevel(curLevelCfg);
  MainUI::Ins()->InitLevel(model);
  MainUI::Ins()->weaponUI->InitLevel(model.CurLevel);
  weatherMgr->InitLevel(model.Weather);
}

void GameMgr::InitCurGunProperty() {
  const TableSet& tables = Tables();
  // The rocket launcher takes nothing from these tables and leaves ammunition and damage in the
  // model as they were.
  if (model.GunType == GunType::Rocket) return;
  // The heavy gun's figures come from the prop table, without skin or role bonuses.
  if (model.GunType == GunType::HeavyMachineGun) {
    const PropInfo& gun = tables.propAssets.GetCurPropInfo(PropType::HeavyGun);
    model.MaxBulletCount = gun.clip;
    model.Damage = gun.damage;
    model.HeadshotDamage = kHeavyGunHeadshot;
    return;
  }
  const ArsenalInfoLevel gun = tables.arsenalAssets.GetCurUseArsenalInfoLevel(model.GunType);
  const SkinInfo& skin = tables.skinMgr.GetUseSkinInfo(gun.id);
  model.MaxBulletCount = WithSkinBonus(gun.clip, skin.Clip);
  // The role's damage is added after the skin bonus, so the skin does not raise it.
  model.Damage = WithSkinBonus(gun.damage, skin.Damage) + tables.roleAssets.GetCurUseRole().damage;
  // Here the skin's share is simply added to the multiplier: 2 and 0.5 give 2.5.
  model.HeadshotDamage = gun.headshot + skin.Headshoot;
}

void GameMgr::QuitGame() {
  EndLevel();
  // From here IsPlaying is false, which stops the play clock.
  gameState = GameState::Home;
  ZombieMgr::Ins()->DestroyZombieInfo();

  MainUI& hud = *MainUI::Ins();
  hud.LeaveLevel();
  hud.propUI->ResetPropType();
  hud.GameUI->SetActive(false);
  hud.OtherCanvas->SetActive(true);
  hud.userData->ShowALL();
  hud.storeBtn->SetActive(false);
  hud.MainAudioEnable(true);

  *CameraSetting::isFire = false;
  CameraSetting::Ins()->QuiteGame();
  Player::Ins()->playerMotionControl->SetAnimatorController(GunType::Rifle);
  Player::Ins()->Owner().SetPosition(Player::kParkingPlace);
  // What the level took and let go of stays in the heap's pages, which the lobby has no use for.
  ReturnFreeMemory();
  // The lobby is drawn at full resolution; InitLevel applies the player's own scale again.
  InitResolutionScale(1);
}

void GameMgr::InitQuatily(int qualityIndex) {
  // Only 1 selects high quality; any other value means low.
  Renderer::Get().quality = qualityIndex == 1 ? Quality::High : Quality::Low;
  weatherMgr->ParticleLight->SetActive(qualityIndex == 1);
  CameraSetting::Ins()->cameraView->InitQuatily(qualityIndex);
}

void GameMgr::InitResolutionScale(float scale) {
  Log::Info("像素百分比：{}", scale);
  Renderer::Get().resolutionScale = scale;
}

void GameMgr::ExecuteCulling(Vec3 playerPos) {
  // The groups were collected once, when the town was made, so later additions to the scene are
  // not reached.
  for (const auto& group : cullings) group->InitLevel(playerPos);
}

void GameMgr::ShowAllSceneObj() {
  for (const auto& group : cullings) group->ShowAll();
}

}  // namespace game
