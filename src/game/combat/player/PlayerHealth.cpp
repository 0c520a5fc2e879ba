/*
 * Takes the player from alive to a limp body and back. A death is accepted once, and only when the
 * level agrees to be lost. The arms are then freed, the animator gives way to the ragdoll, and the
 * camera and the screen show the failure. Reviving refills the health, then puts the body parts,
 * controller and animator back before the aim is reopened.
 */
#include "game/combat/player/Player.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kFailCameraSeconds = 1;
constexpr float kFailCameraDistance = 50;
constexpr float kFailPanelSeconds = 1.5F;
constexpr float kFeedingSeconds = 2;

}  // namespace

void Player::OnDie() {
  // A refusal from Lose leaves isDie false, so a later call can ask again.
  if (isDie || !GameMgr::Ins()->Lose(GameFailedType::PlayerDie)) return;
  Log::Info("玩家死亡，游戏结束");
  isDie = true;
  ZombieMgr::Ins()->isPelvisPoint = true;
  FreeArms();
  GoLimp();
  CameraSetting::Ins()->Failed(Owner(), kFailCameraSeconds, false, kFailCameraDistance);
  MainUI::Ins()->Failed(MainText("Die"), kFailPanelSeconds);
}

void Player::GoLimp() {
  playerMotionControl->AnimatorEnable(false);
  // Left to itself the braced stance can sink to its knees and stay upright, so it is tipped over backwards.
  constexpr float kToppleRate = 1.2F;  // radians a second
  for (const BodyPart& part : ragdoll) {
    part.body->SetKinematic(false);
    // Speed grows with height above the player's position: a part 1.5 m up starts back at 1.8 m/s,
    // one at the feet hardly moves.
    part.body->SetVelocity(-Owner().Forward() * (part.body->Position().y - Position().y) * kToppleRate);
  }
  ZombieMgr::Ins()->DelayFlowBlood(Owner(), PelvisPoint, true);
  playerMotionControl->SetAbunatirControllerNull();
}

void Player::StandUp() {
  isDie = false;
  for (const BodyPart& part : ragdoll) part.body->SetKinematic(true);
  // Restores the stored local pose only after the loop above has taken the parts out of the
  // simulation.
  for (const BodyPart& part : ragdoll) part.body->Owner().SetLocal(part.position, part.rotation, kOne);
}

void Player::ReviveEvent() {
  IGameModel& run = VarnholtGame::Game();
  run.HP.Set(run.MaxHP.Get());
  StandUp();
  // GoLimp took the controller away, so it has to be set again before the animator is enabled.
  playerMotionControl->SetAnimatorController(GunType);
  ZombieMgr::Ins()->isPelvisPoint = false;
  playerMotionControl->AnimatorEnable(true);
  isAim = false;
  OpenAim();
}

void Player::AddHP(int value) {
  IGameModel& run = VarnholtGame::Game();
  run.HP.Set(std::min(run.HP.Get() + value, run.MaxHP.Get()));
}

void Player::EatSelf() {
  Instantiate(ZombieMgr::Ins()->feedingEffect, PelvisPoint->Position(), kNoRotation, Owner())
      ->DestroyAfter(kFeedingSeconds);
}

}  // namespace game
