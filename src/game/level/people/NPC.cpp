/*
 * Moves one person of a level along a route and handles attacks, death and revival. Init has to
 * come first, since it fetches the components that the other methods use. Update waits while
 * attackers are listed; otherwise Walk counts down at a point, sets off and takes the next point
 * on arrival. OnHit breaks off the walk and RecoverOnceSafe takes it up again. A fatal hit goes
 * through Failed to GameMgr::Lose, and Revive undoes the ragdoll.
 */
#include "game/level/people/NPC.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/ConditionView.h"
#include "game/level/GameMgr.h"
#include "game/level/waves/Markers.h"
#include "game/level/zombies/EnemyKit.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.2F;
constexpr float kRunSpeed = 1.5F;
constexpr float kPantSeconds = 2;
constexpr float kPantMargin = 1;  // metres from either end of the first walk

constexpr float kDefeatCameraSeconds = 1.5F;
constexpr float kDefeatViewDistance = 10;
constexpr float kDefeatPanelDelay = 2;

}  // namespace

REGISTER_COMPONENT(NPC);

void NPC::Describe(Fields& fields) {
  fields.Required("NPCPart", NPCPart).Required("canvas", canvas).Required("hpFill", hpFill);
  fields("HelpParticle", HelpParticle)("hp", hp)("NPCInfo", NPCInfo);
  fields("npcAttackType", npcAttackType)("firePos", firePos)("gunFireAudio", gunFireAudio);
  // EatSelf uses the second part.
  fields.Check(NPCPart.size() >= 2, "NPCPart needs at least two parts");
}

void NPC::GetEditorNpcInfo() {
  NPCInfo.NPCPointInfos.clear();
  for (const Ref<NpcPoint>& point : Owner().FindAllInTree<NpcPoint>())
    NPCInfo.NPCPointInfos.push_back(point->NPCPointInfo);
  NPCInfo.NPCPosition = Position();
  // Without a space in the name, find returns npos and substr keeps the whole name.
  NPCInfo.NPCID = Name().substr(0, Name().find(' '));  // "Civilian1 (2)" is a copy of Civilian1
}

void NPC::Init(const game::NPCInfo& info) {
  NPCInfo = info;
  // hp still holds its configured value here, which becomes the full strength for the bar and for
  // Revive.
  _maxHP = hp;
  canvas->SetActive(false);
  npcAni = Get<Animator>();
  nav = Get<NavAgent>();
  nav->stopped = true;
  rigs = Owner().FindAllInTree<RigidBody>();
  // Kept in the order of rigs, because Revive pairs the two lists by index.
  for (const Ref<RigidBody>& rig : rigs) restPositions.push_back(rig->Owner().LocalPosition());
  Owner().SetRotation(LookRotation(Flat(Player::Ins()->Position() - Position())));
  TakePoint(0);
  if (route.moveing) npcAni->PlayFrom("stand02", Random().Value());
  // Needs the target that TakePoint has just set. On a first walk of 10 metres the pause comes
  // with 1 to 9 metres left.
  breather.pantDistance = Random().Range(kPantMargin, Distance(Position(), route.targetPoint) - kPantMargin);
  if (IsArmed()) TakeUpArms();
}

void NPC::Update() {
  if (GameMgr::Ins()->gameState == GameState::Pause || hp <= 0) return;
  // An attacked person neither walks on nor moves the aim until the attackers are gone.
  if (!attackNpcZombieList.empty()) return RecoverOnceSafe();
  if (route.moveing) Walk();
  if (IsArmed()) UpdateLookatTarget();
}

void NPC::OnClipEvent(std::string_view name) {
  if (name == "AttackEvent") AttackEvent();
  // The count rises only on help events with an effect to play, and the effect starts on the first
  // of them.
  if (name == "HelpEvent" && HelpParticle && helpCount++ == 0) HelpParticle->Play();
}

void NPC::Walk() {
  if (!route.countDownComplete) {
    // A DelayTime of 3 keeps the person standing for 3 seconds; with 0 the walk starts on the
    // first update.
    route.delayTime -= Time::Delta();
    if (route.delayTime > 0) return;
    route.countDownComplete = true;
    nav->SetDestination(route.targetPoint);
    ResumeMove();
  } else if (HasArrived()) {
    SetMove();
    StandStill();
  } else if (NPCInfo.IsPant) {
    CatchBreath();
  }
}

// A point beside the mesh counts as reached at the end of the path.
bool NPC::HasArrived() const {
  // Either less than 0.2 metres to the point, leaving out height, or less than 0.1 metres of path.
  return Length(Flat(route.targetPoint - Position())) < kArrivalDistance ||
         nav->RemainingDistance(kArrivalDistance / 2) < kArrivalDistance / 2;
}

void NPC::CatchBreath() {
  // A person pants once, since panted is not cleared again, not even at the next point.
  if (breather.panting) {
    breather.npcPantTimer += Time::Delta();
    if (breather.npcPantTimer > kPantSeconds) ResumeMove();
  } else if (!breather.panted && Distance(Position(), route.targetPoint) < breather.pantDistance) {
    breather.panted = breather.panting = true;
    nav->stopped = true;
    npcAni->CrossFade("pant", kFadeSeconds);
  }
}

void NPC::TakePoint(std::size_t index) {
  // Replaces the whole route, so the countdown starts afresh. An index past the last point leaves
  // moveing false, which ends the walk.
  route = {.moveing = index < NPCInfo.NPCPointInfos.size(), .moveIndex = index};
  if (!route.moveing) return;
  route.targetPoint = NPCInfo.NPCPointInfos[index].MovePosition;
  route.delayTime = NPCInfo.NPCPointInfos[index].DelayTime;
}

void NPC::ResumeMove() {
  breather.panting = false;
  // Already at the point, there is nowhere to go; Walk takes the next point on a later update.
  if (HasArrived()) return;
  // A turn still running would go on setting the rotation during the walk.
  turning.Stop();
  npcAni->CrossFade(NPCInfo.IsRun ? "run" : "walk", kFadeSeconds);
  if (NPCInfo.IsRun) nav->speed = kRunSpeed;
  nav->stopped = false;
  SetAim(false);
}

void NPC::StandStill() {
  nav->stopped = true;
  npcAni->CrossFade("stand02", kFadeSeconds);
  Turn();
}

// A zombie forgets its civilian as it dies.
void NPC::RecoverOnceSafe() {
  // The list is kept whole until no zombie on it still has a civilian, then cleared at once.
  if (std::ranges::any_of(attackNpcZombieList, [](const Ref<Zombie>& zombie) { return zombie && zombie->npc; })) return;
  attackNpcZombieList.clear();
  // Someone who was under way walks on. Someone waiting at a point, or done with the route, stands
  // and turns.
  if (route.countDownComplete) {
    ResumeMove();
  } else {
    StandStill();
  }
}

void NPC::OnHit(Zombie& zombie) {
  if (GameMgr::Ins()->RunOutcome() != Outcome::Open) return;
  hp -= 1;
  VarnholtGame::Game().NpcHurt = true;
  MainUI::Ins()->conditionView->UpdateData(Condition::FullBlood, 1);
  nav->stopped = true;
  canvas->SetActive(hp > 0);
  hpFill->fill = hp / _maxHP;
  // Returns before the attack animation, which has no place on a ragdoll.
  if (hp <= 0) return Failed();
  if (std::ranges::count(attackNpcZombieList, Ref(zombie)) == 0) attackNpcZombieList.emplace_back(zombie);
  npcAni->Play("Beattack");
  SetAim(false);
}

void NPC::SetRagdoll(bool on) {
  turning.Stop();
  npcAni->SetEnabled(!on);
  // Kinematic bodies follow the animation, the others follow physics, so the animator and the
  // bodies are switched in opposite directions.
  for (const Ref<RigidBody>& rig : rigs) rig->SetKinematic(!on);
}

void NPC::Failed() {
  SetRagdoll(true);
  // The body falls in either case, but the defeat scene plays only if this death lost the level.
  if (!GameMgr::Ins()->Lose(GameFailedType::NpcDie)) return;
  if (SettingInfo::Current().HasAudio) Get<AudioSource>()->Play();
  CameraSetting::Ins()->Failed(Owner(), kDefeatCameraSeconds, true, kDefeatViewDistance);
  MainUI::Ins()->Failed(MainText("NPCDie"), kDefeatPanelDelay);
  ZombieMgr::Ins()->isPelvisPoint = true;
  ZombieMgr::Ins()->DelayFlowBlood(Owner(), GetRandomPart(), false);
}

void NPC::Revive() {
  hp = _maxHP;
  hpFill->fill = 1;
  SetRagdoll(false);
  // The clips turn the bones, but do not put them back in their sockets.
  for (std::size_t i = 0; i < rigs.size(); ++i) rigs[i]->Owner().SetLocalPosition(restPositions[i]);
  // The list is emptied as its effects are destroyed, so the next death starts with none.
  for (const Ref<Object>& effect : std::exchange(feedingEffects, {})) effect->Destroy();
  ZombieMgr::Ins()->isPelvisPoint = false;
}

void NPC::EatSelf() {
  feedingEffects.push_back(Instantiate(ZombieMgr::Ins()->feedingEffect, NPCPart[1]->Position(), kNoRotation, Owner()));
}

Ref<Object> NPC::GetRandomPart() const { return Random().Pick(NPCPart); }

void NPC::OnPause() {
  npcAni->speed = 0;
  nav->stopped = true;
}

void NPC::OnResume() {
  npcAni->speed = 1;
  // Only a person who was walking moves again. Without these tests a pause would send off someone
  // who is waiting, panting or under attack.
  nav->stopped = !route.countDownComplete || breather.panting || !attackNpcZombieList.empty();
}

}  // namespace game
