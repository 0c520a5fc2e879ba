/*
 * Chooses what to shoot at from the live state of the level. Enemies are ranked by the time left
 * until they do harm, and one counts if Aim finds a part of it in plain view. A barrel with enough
 * enemies around it takes precedence unless the best enemy is urgent. Nothing is kept between
 * calls, so the caller passes in its former target to hold on to it.
 */
#include "playtest/player/Targets.h"

#include "engine/core/Strings.h"
#include "engine/nav/NavAgent.h"
#include "game/combat/player/Player.h"
#include "game/foundation/catalogues/ZombieCharacterAssets.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/level/GameMgr.h"
#include "game/level/obstacles/DefendPoint.h"
#include "game/level/people/NPC.h"
#include "game/level/zombies/Boss.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieMgr.h"

namespace playtest {
namespace {

constexpr float kBlastReach = 6.5F;  // metres; a little less than a blast's
constexpr float kHeadRange = 30;     // beyond it, only a scope tempts to a head shot
constexpr float kLoyalty = 0.6F;

// The first thing the ray meets must belong to the target. A wall or another zombie in between
// hides it.
bool InSight(const Target& target) {
  const Vec3 eye = GameMgr::GetRay().origin;
  const RayHit hit = GameMgr::GetRayHit(Ray{eye, Direction(eye, target.Point())});
  return hit && hit.object->IsWithin(*target.whole);
}

// An enemy counts itself, so one standing alone has a crowd of 1. Empty references in the list are
// skipped.
int CrowdAround(Vec3 place) {
  return int(std::ranges::count_if(ZombieMgr::Ins()->allEnemy, [&](const Ref<Object>& enemy) {
    return enemy && Distance(enemy->Position(), place) < kBlastReach;
  }));
}

std::optional<Target> Aim(Ref<Object> enemy) {
  const auto zombie = enemy->Find<Zombie>();
  const HitBoxes& boxes = zombie ? zombie->ZE : enemy->Get<Boss>()->zombieEvents;
  if (boxes.empty()) return std::nullopt;
  const GunType gun = GameMgr::Ins()->model.GunType;
  const bool near = Distance(enemy->Position(), Player::Ins()->Position()) < kHeadRange;
  // The head's scale sizes both spots: at 1.5 the head's radius is 0.225 and the body's 0.42.
  const float size = GetPartObj(boxes, PlayerPart::Head).Scale().y;
  const bool tough = !zombie || zombie->zombieCharacter->IsBig();
  std::array spots{Target{enemy, GetPartObj(boxes, PlayerPart::Head), {0, 0.09F, 0}, 0.15F * size, 0, tough},
                   Target{enemy, GetPartObj(boxes, PlayerPart::MiddleSpine), {0, 0.1F, 0}, 0.28F * size, 0, tough}};
  // The order of the spots is the preference: the head for a sniper gun, or for a rifle within 30
  // metres, otherwise the body. If the first is hidden, the search below falls back on the other.
  if (gun != GunType::Sniper && !(gun == GunType::Rifle && near)) std::swap(spots[0], spots[1]);
  const auto seen = std::ranges::find_if(spots, InSight);
  return seen == spots.end() ? std::nullopt : std::optional(*seen);
}

// Roughly the seconds until it does harm.
float Leisure(Object& enemy) {
  const auto zombie = enemy.Find<Zombie>();
  Vec3 goal = Player::Ins()->Position();
  // For a boss the distance itself serves as the time, as if it came at one metre a second.
  if (!zombie) return Distance(enemy.Position(), goal);
  if (zombie->_ZombieType == ZombieType::ToNPC && zombie->npc) goal = zombie->npc->Position();
  if (zombie->_ZombieType == ZombieType::ToDefend) goal = ZombieMgr::Ins()->defendPoint->Position();
  // The lower bound keeps a standing zombie from dividing by zero. At 14 metres, a speed of 2
  // gives 8 seconds, standing still 21, and normalBirth 71.
  const float pace = zombie->normalBirth ? 0.2F : std::max(0.7F, zombie->nAgent->speed);
  return 1 + Distance(enemy.Position(), goal) / pace;
}

std::optional<Target> TemptingBarrel() {
  const StarCondition& stars = GameMgr::Ins()->curLevelCfg.StarCondition;
  // Two enemies near a barrel are enough while the star for blast kills is still to be earned,
  // otherwise it takes three.
  const bool wanted = stars.explosionDie && VarnholtGame::Game().ExplosionDieCount.Get() < stars.explosionDieCount;
  for (const Ref<Object>& barrel : ZombieMgr::Ins()->barrelList) {
    if (!barrel || !barrel->IsActive() || CrowdAround(barrel->Position()) < (wanted ? 2 : 3)) continue;
    if (const Target target{barrel, barrel, {0, 0.5F, 0}, 0.3F}; InSight(target)) return target;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Target> ChooseTarget(Ref<Object> before) {
  constexpr float kUrgent = 4;
  std::optional<Target> best;
  float least = 0;
  for (const Ref<Object>& enemy : ZombieMgr::Ins()->allEnemy) {
    if (!enemy) continue;
    // The former target's time is cut to 0.6: its 10 seconds count as 6, so a rival needs less
    // than that. This keeps the aim from flitting between equals.
    const float leisure = Leisure(*enemy) * (enemy == before ? kLoyalty : 1);
    if (best && leisure >= least) continue;
    // `least` changes together with `best`, so a hidden enemy never shuts out one that can be hit.
    if (const auto target = Aim(enemy)) std::tie(best, least) = std::pair(target, leisure);
  }
  if (best) best->crowd = CrowdAround(best->whole->Position());
  // `least` includes the cut for the former target, so one 6 seconds away counts as 3.6 and is
  // already urgent. With no enemy in view, a barrel is always considered.
  const auto barrel = best && least < kUrgent ? std::nullopt : TemptingBarrel();
  return barrel ? barrel : best;
}

}  // namespace playtest
