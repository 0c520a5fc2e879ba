/*
 * Fills a level from its configuration and keeps the lists of who is in it. InitZombie() clears
 * the previous level, then places civilians, the defend point, zombies and obstacles. Zombies
 * leave the lists through RemoveZombie(), on death or at the defend point, and that is where the
 * next wave may begin. What Place() makes is destroyed with the level, while barrels return to
 * their pool.
 */
#include "game/level/zombies/ZombieMgr.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/TopInfo.h"
#include "game/level/GameMgr.h"
#include "game/level/obstacles/DefendPoint.h"
#include "game/level/people/NPC.h"
#include "game/level/waves/Markers.h"
#include "game/level/waves/ZombieWaveMgr.h"
#include "game/level/zombies/Zombie.h"

namespace game {
namespace {

constexpr int kBarrierLooks = 3;
constexpr float kVictoryDelay = 0.8F;

void DestroyAll(std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : std::exchange(objects, {})) {
    // Some are gone already, as corpses destroy themselves after a while.
    if (!object) continue;
    // It must not act in what is left of this frame, which may belong to the next level.
    object->SetActive(false);
    object->Destroy();
  }
}

}  // namespace

REGISTER_COMPONENT(ZombieMgr);

void ZombieMgr::Describe(Fields& fields) {
  fields.Required("explosionEffect", explosionEffect).Required("feedingEffect", feedingEffect);
  fields.Required("neckBloodEffect", neckBloodEffect).Required("bloodPoolEffect", bloodPoolEffect);
}

void ZombieMgr::InitZombie(const LevelCfg2& cfg) {
  DestroyZombieInfo();
  // Civilians come before zombies because Spawn() looks for one near each zombie.
  for (const NPCInfo& info : cfg.NPCInfos.NPCInfo) PlaceCivilian(info);
  // A RunAwayCount of 0 means a level without a defend point.
  if (cfg.DefendPoint.RunAwayCount != 0) PlaceDefendPoint(cfg.DefendPoint);
  MainUI::Ins()->topInfo->HasDefend(bool(defendPoint));
  for (const ZombieInfo& info : cfg.ZombieInfos.zombieInfos) Spawn(info, info.MoveType, StartMotionType::Stand, true);
  PlaceObstacles(cfg);
}

Object& ZombieMgr::Place(const std::string& folder, const std::string& name, Vec3 position, Vec3 angles) {
  return *levelObjects.emplace_back(PoolManager::Ins()->Clone(folder, name, position, Euler(angles)));
}

void ZombieMgr::PlaceCivilian(const NPCInfo& info) {
  Object& person = Place("Zombie", info.NPCID, info.NPCPosition, kZero);
  npcList.emplace_back(person.Get<NPC>())->Init(info);
  for (const Ref<NpcPoint>& marker : person.FindAllInTree<NpcPoint>(Search::All)) marker->Owner().Destroy();
}

void ZombieMgr::PlaceDefendPoint(const DefendInfo& info) {
  Object& line = Place("Zombie", "DefendPoint", info.Position, info.Angle);
  // A zero scale counts as unset, since it would shrink the line to nothing.
  line.SetLocalScale(info.Scale == kZero ? kOne : info.Scale);
  defendPoint = line.Get<DefendPoint>();
  defendPoint->maxCount = info.RunAwayCount;
  defendPoint->runAwayType = info.RunAwayType;
}

void ZombieMgr::PlaceObstacles(const LevelCfg2& cfg) {
  for (const BarrierInfo& info : cfg.BarrierInfos) {
    const std::string look = fmt::format("Barrier0{}", Random().Range(1, kBarrierLooks + 1));
    barrierList.emplace_back(Place("Barrier", look, info.Position, info.Angle));
  }
  for (std::size_t i = 0; i < cfg.ExplosionBarrelPosition.size(); ++i) {
    const Ref<Object> barrel = barrelList.emplace_back(PoolManager::Ins()->Get("Barrel", "ExplosiveBarrel"));
    barrel->SetPosition(cfg.ExplosionBarrelPosition[i]);
    // There must be a rotation for each position; at() throws if the second list is shorter.
    barrel->SetEulerAngles(cfg.ExplosionBarrelRot.at(i));
    // A pooled barrel may still carry the speed of its last use.
    barrel->Get<RigidBody>()->SetVelocity(kZero);
  }
}

Zombie& ZombieMgr::Spawn(const ZombieInfo& info, MoveType moveType, StartMotionType startMotion, bool isNormalBirth) {
  Zombie& zombie = *Place("Zombie", info.ZombieID, info.ZombiePosition, info.ZombieAngle).Get<Zombie>();
  zombie.npc = GetNearNpc(info.ZombiePosition);
  zombie.Init(info, moveType, startMotion, isNormalBirth);
  AddZombie(zombie.Owner(), false);
  // A helmet that has been knocked off would not go with its zombie, so it is registered by
  // itself.
  RemoveWithLevel(zombie.Cap);
  return zombie;
}

void ZombieMgr::DestroyZombieInfo() {
  isPelvisPoint = existAttackPlayer = false;
  outTime = 0;
  // Sequences end first, so that none goes on working with objects that are about to go.
  StopSequences();
  DestroyAll(levelObjects);
  for (const Ref<Object>& barrel : std::exchange(barrelList, {})) PoolManager::Ins()->Save(barrel);
  zombieList.clear();
  bodies.clear();
  bossList.clear();
  allEnemy.clear();
  barrierList.clear();
  npcList.clear();
  defendPoint = {};
}

void ZombieMgr::AddZombie(Ref<Object> enemy, bool isBoss) {
  allEnemy.push_back(enemy);
  if (isBoss) return bossList.push_back(enemy);
  zombieList.push_back(enemy->Get<Zombie>());
  // Unlike zombieList, `bodies` keeps the dead until their objects are destroyed. The references
  // left empty by then are swept out here, at the next arrival.
  std::erase(bodies, Ref<Zombie>());
  bodies.push_back(zombieList.back());
}

void ZombieMgr::RemoveZombie(Ref<Object> enemy, bool isBoss) {
  std::erase(allEnemy, enemy);
  if (isBoss) {
    std::erase(bossList, enemy);
  } else {
    std::erase(zombieList, enemy->Get<Zombie>());
  }
  JuedgeEnterNextWave();
}

void ZombieMgr::JuedgeEnterNextWave() {
  ZombieWaveMgr& waves = *ZombieWaveMgr::Ins();
  // Zombies of later waves do not hold this up: with wave 2 running, one whose inWave is 3 is
  // passed over. Bosses are not looked at, as they are not in zombieList.
  if (!HasZombieOfWave(waves.wave) && !waves.CurWaveExist()) waves.EnterNextWave();
}

bool ZombieMgr::HasZombieOfWave(int wave) const {
  return std::ranges::any_of(zombieList, [&](const Ref<Zombie>& zombie) { return zombie->inWave == wave; });
}

bool ZombieMgr::EnterDefendPoint(Ref<Object> zombie) {
  RemoveZombie(zombie, false);
  VarnholtGame::Instance().ExecuteCommand(ToDefendZombieCountCommand());
  if (defendPoint) defendPoint->UpdateHP();
  // Read after the command, so that this zombie is in the count.
  const int through = VarnholtGame::Game().ToDefendZombieCount.Get();
  MainUI::Ins()->topInfo->UpdateRunAway(through);

  GameMgr& game = *GameMgr::Ins();
  // Nobody is left to shoot: with 20 zombies and 2 of them through, firing ends at 18 kills.
  if (game.model.KillZombieCount >= game.model.MaxZombie - through) *CameraSetting::isFire = false;
  game.CheckVictory(kVictoryDelay);
  // With a RunAwayCount of 3, the third zombie through gives true, and the caller goes on to
  // Lose().
  return through >= game.curLevelCfg.DefendPoint.RunAwayCount;
}

}  // namespace game
