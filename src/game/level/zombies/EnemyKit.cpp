/*
 * Holds the steps that zombies and bosses share: hurting the player, losing a helmet and handling
 * the weak point marker. A marker is taken from the pool by ShowFoible, may be moved to another
 * point, and goes back through ReturnFoible, which empties the caller's handle.
 */
#include "game/level/zombies/EnemyKit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/player/Player.h"
#include "game/foundation/catalogues/ZombieCharacterAssets.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/hud/MainUI.h"
#include "game/hud/sights/Foible.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr Vec3 kCapSize{0.26F, 0.16F, 0.3F};
constexpr float kCapImpulseAway = 7;
constexpr float kCapImpulseUp = 5;

}  // namespace

int CurrentChapter() { return GameMgr::Ins()->GetCurChapter(); }

Vec3 AwayFromPlayer(const Object& enemy) { return Direction(Player::Ins()->Position(), enemy.Position()); }

void StrikePlayer(Object& attacker, const ZombieCharacter& character) {
  Bindable<int>& health = VarnholtGame::Game().HP;
  // Not limited at 0 here. The event follows the change, so its listeners find the new health.
  health.Set(health.Get() - character.DamageIn(CurrentChapter()));
  (*GameEvenet::EnemyAttackEvent)(attacker);
}

void KnockOffCap(Ref<Object>& cap, const Object& wearer) {
  // Off its wearer first, so that it flies on its own instead of being carried along.
  cap->SetParent(nullptr);
  cap->SetLayerOfTree(Layer("Ignore"));
  const Ref<RigidBody> body = cap->Add<RigidBody>();
  cap->Add<BoxCollider>()->SetBox(kZero, kCapSize);
  body->AddImpulse(AwayFromPlayer(wearer) * kCapImpulseAway + kUp * kCapImpulseUp);
  cap = {};
  PlaySound("打头盔");
}

Ref<Foible> ShowFoible(Ref<Object> point) {
  const Ref<Object> object = PoolManager::Ins()->Get("UI", "Foible");
  object->SetParent(MainUI::Ins()->OtherCanvas, Keep::Local);
  const Ref<Foible> marker = object->Get<Foible>();
  marker->Init(point);
  return marker;
}

void MoveFoible(Ref<Foible> marker, Ref<Object> point) {
  if (marker) marker->foiblePoint = point;
}

void ReturnFoible(Ref<Foible>& marker) {
  // The pool may already be gone; the handle is emptied all the same, so a second call does
  // nothing.
  if (marker && PoolManager::Ins()) PoolManager::Ins()->Save(marker->Owner());
  marker = {};
}

}  // namespace game
