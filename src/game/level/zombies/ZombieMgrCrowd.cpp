/*
 * Finds enemies and civilians for other code, and passes level-wide events on to them. Update
 * works out whether some zombie is attacking the player and, during play, whether the look button
 * should show. The searches scan the manager's lists afresh at each call, and those that look for
 * somebody answer with an empty reference or a zero vector when nobody fits. Pausing, failure and
 * audio walk the lists directly, whereas blows, which can remove a zombie, walk a copy.
 */
#include "game/level/zombies/Zombie.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/combat/props/Key.h"
#include "game/foundation/catalogues/ZombieCharacterAssets.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/obstacles/DefendPoint.h"
#include "game/level/obstacles/ExplosiveBarrelScript.h"
#include "game/level/people/NPC.h"
#include "game/level/waves/ZombieWaveMgr.h"
#include "game/level/zombies/Boss.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

constexpr float kMaxOutTime = 1;
constexpr float kAimHeight = 1.6F;
// Viewport axes both run from 0 to 1, so on a 1920 by 1080 screen this reaches 288 pixels sideways
// but 162 up and down.
constexpr float kSightRadius = 0.15F;  // of the viewport
constexpr float kBatReach = 4.5F;
constexpr int kReviveDamage = 2000;
constexpr float kNeckSpraySeconds = 2;
constexpr float kBloodPoolDelay = 3;
constexpr float kKeyChance = 0.01F;

Vec3 ToViewport(Vec3 point) { return CameraSetting::Ins()->MainCamera->WorldToViewport(point); }

// A coordinate that clamping leaves unchanged lies on the screen; 1.2 becomes 1 and fails. Depth
// is tested too, since a point behind the camera can project into the same range.
bool IsOnScreen(Vec3 point) {
  const Vec3 view = ToViewport(point);
  return view.z > 0 && view.x == Clamp01(view.x) && view.y == Clamp01(view.y);
}

// The feet of one that is close are below the screen.
bool IsOnScreen(const Object& enemy) {
  return IsOnScreen(enemy.Position()) || IsOnScreen(enemy.Position() + kUp * kAimHeight);
}

}  // namespace

void ZombieMgr::Update() {
  existAttackPlayer = std::ranges::any_of(zombieList, [](const Ref<Zombie>& zombie) { return zombie->attackPlayer; });
  if (GameMgr::Ins()->IsPlaying() && !allEnemy.empty()) UpdateLookButton();
}

// An enemy in view hides the button at once, but it takes more than a second without one to show
// it. With frames of 0.25 seconds the fourth brings outTime to 1 and still returns, and the fifth
// shows the button.
void ZombieMgr::UpdateLookButton() {
  const bool seen = std::ranges::any_of(allEnemy, [](const Ref<Object>& enemy) { return IsOnScreen(*enemy); });
  // Turning the camera holds the count without resetting it.
  if (!seen && !CameraSetting::Ins()->rotateing) outTime += Time::Delta();
  if (!seen && outTime <= kMaxOutTime) return;
  outTime = 0;
  MainUI::Ins()->lookBtn->SetActive(!seen);
}

Vec3 ZombieMgr::GetNearPlayer() const {
  const Ref<Object> nearest = GetNearCustomPoint(Player::Ins()->Position());
  return nearest ? nearest->Position() : kZero;
}

Ref<Object> ZombieMgr::GetNearCustomPoint(Vec3 point) const {
  Ref<Object> nearest;
  for (const Ref<Zombie>& zombie : zombieList) {
    if (zombie->inWave != ZombieWaveMgr::Ins()->wave) continue;
    // On equal distances the zombie that came first is kept.
    if (!nearest || Distance(zombie->Position(), point) < Distance(nearest->Position(), point))
      nearest = zombie->Owner();
  }
  return nearest;
}

// Among the enemies in the circle the distance to the player decides, not that to the crosshair.
// One without a Zombie component is taken only while nothing is chosen, and a nearer zombie later
// in the list replaces it.
Vec3 ZombieMgr::GetNearSight() const {
  const Vec3 player = Player::Ins()->Position();
  Ref<Object> chosen;
  for (const Ref<Object>& enemy : allEnemy) {
    const Vec3 view = ToViewport(enemy->Position() + kUp * kAimHeight);
    if (view.z <= 0 || glm::distance(Vec2(view), Vec2(0.5F)) > kSightRadius) continue;
    if (!chosen ||
        (enemy->Find<Zombie>() && Distance(enemy->Position(), player) < Distance(chosen->Position(), player))) {
      chosen = enemy;
    }
  }
  return chosen ? chosen->Position() + kUp * kAimHeight : kZero;
}

bool ZombieMgr::HasInRangeZombie(Vec3 point, float radius) const {
  return std::ranges::any_of(zombieList,
                             [&](const Ref<Zombie>& zombie) { return Distance(zombie->Position(), point) < radius; });
}

Ref<NPC> ZombieMgr::GetNearNpc(Vec3 position) const {
  if (npcList.empty()) return {};
  Ref<NPC> nearest = npcList.front();
  for (const Ref<NPC>& npc : npcList) {
    if (!npc->NPCInfo.Exclude && Distance(npc->Position(), position) < Distance(nearest->Position(), position))
      nearest = npc;
  }
  return nearest->NPCInfo.Exclude ? Ref<NPC>() : nearest;
}

Vec3 ZombieMgr::GetResultPosition(ZombieType zt) const {
  if (zt == ZombieType::ToPlayer) return Player::Ins()->Position();
  return zt == ZombieType::ToDefend ? defendPoint->GetPositonInLine() : kZero;
}

void ZombieMgr::OnPause() {
  for (const Ref<Zombie>& zombie : zombieList) zombie->OnPause();
  for (const Ref<Object>& boss : bossList) boss->Get<Boss>()->OnPause();
  for (const Ref<NPC>& npc : npcList) npc->OnPause();
}

// A zombie that had arrived checks its target again here and may set off anew.
void ZombieMgr::OnResume() {
  for (const Ref<Zombie>& zombie : zombieList) zombie->OnResume();
  for (const Ref<Object>& boss : bossList) boss->Get<Boss>()->OnResume();
  for (const Ref<NPC>& npc : npcList) npc->OnResume();
}

void ZombieMgr::OnFailed() {
  for (const Ref<Zombie>& zombie : zombieList) zombie->OnFailed();
}

void ZombieMgr::EnableAudio(bool enable) {
  for (const Ref<Zombie>& zombie : zombieList) zombie->EnableAudio(enable);
}

// Those that can kill go through a copy of their list.

void ZombieMgr::Repel(int damage) {
  for (const Ref<Zombie>& zombie : std::vector(zombieList)) zombie->Repel(damage, kBatReach);
}

void ZombieMgr::DestoryInPlayerNear(float radius) {
  for (const Ref<Zombie>& zombie : std::vector(zombieList)) {
    // With a radius of 5, a big zombie is hit within 10.
    const float reach = zombie->zombieCharacter->IsBig() ? 2 * radius : radius;
    if (Distance(zombie->Position(), Player::Ins()->Position()) < reach) zombie->Repel(kReviveDamage, reach);
  }
}

// Goes through the dead as well, so the blast also reaches bodies on the ground.
void ZombieMgr::ExplosionDie(ExplosiveBarrelScript& barrel, int damage) {
  const auto inRange = [&](Vec3 point) { return Distance(point, barrel.Position()) < barrel.explosionRadius; };
  for (const Ref<Zombie>& zombie : std::vector(bodies)) {
    if (!zombie || zombie->Owner().IsDoomed() || !inRange(zombie->Position())) continue;
    // A result above 0 spares the zombie OnDie and gives it a hit of 0 instead. Damage 0 skips
    // this test, so everyone in range goes on to OnDie.
    if (damage != 0 && zombie->OnHit(damage) > 0) {
      zombie->OnHit(PlayerPart::Pelvis, 0, false);
      continue;
    }
    if (!zombie->Die) VarnholtGame::Instance().ExecuteCommand(ExplosionDieCommand());
    zombie->OnDie(PlayerPart::Pelvis, barrel);
  }
  for (const Ref<Object>& boss : std::vector(bossList)) {
    // Bosses get the damage as it stands, so 0 does not force their death here.
    if (inRange(boss->Position())) boss->Get<Boss>()->OnHit(PlayerPart::Pelvis, damage, true);
  }
}

void ZombieMgr::NeckGushBlood(Ref<Object> parent) {
  const Ref<Object> spray = Instantiate(neckBloodEffect, parent);
  spray->SetLocalEuler({0, 90, 0});
  spray->DestroyAfter(kNeckSpraySeconds);
}

void ZombieMgr::DelayFlowBlood(Ref<Object> go, Ref<Object> part, bool isPlayer) { Run(FlowBlood(go, part, isPlayer)); }

Sequence ZombieMgr::FlowBlood(Ref<Object> go, Ref<Object> part, bool isPlayer) {
  co_await Seconds(kBloodPoolDelay);
  // Checked after the wait, because in those seconds the body may have been destroyed or the
  // player revived.
  if (!go || !part || (isPlayer && !Player::Ins()->isDie)) co_return;
  const Ref<Object> pool = Instantiate(bloodPoolEffect, part->Position(), kNoRotation, go);
  if (isPlayer) Player::Ins()->flowBlood = pool;
}

void ZombieMgr::CloneKey(Vec3 position) {
  // The chance, one in a hundred, is rolled only for a role with the talent.
  if (!GameMgr::Ins()->curRoleInfo.HasTalent(Talent::KeyAward) || !Random().Chance(kKeyChance)) return;
  PoolManager::Ins()->Get("Other", "SM_Icon_Key_03")->Get<Key>()->Init(position);
}

}  // namespace game
