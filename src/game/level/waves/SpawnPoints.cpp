/*
 * Brings zombies and bosses into play over time. A zombie spawn point queues its batches, counts
 * down a copy of the front one and spawns through ZombieMgr at each interval. When the queue is
 * empty it destroys its object and reports to ZombieWaveMgr. A boss spawn point waits for its wave
 * and time, places one boss and is gone.
 */
#include "game/level/waves/SpawnPoints.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"
#include "game/level/waves/ZombieWaveMgr.h"
#include "game/level/zombies/Boss.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

// A type with weight 3 goes in three times, so a plain Pick draws it three times as often as one
// with weight 1. Negative weights count as 0, and a list too short to reach HightRun is ignored as
// a whole.
std::vector<MoveType> MoveTypeBag(const std::vector<int>& weights) {
  std::vector<MoveType> bag;
  if (weights.size() > std::size_t(MoveType::HightRun)) {
    for (int type = int(MoveType::HightRun); type >= 0; --type)
      bag.insert(bag.end(), std::max(weights[type], 0), MoveType(type));
  }
  // Spawn picks from the bag, so it must not be empty.
  if (bag.empty()) bag.push_back(MoveType::LowWalk);
  return bag;
}

}  // namespace

void ZombieSpawnPoint::Init(const ZombieWaveInfo& info) {
  spawnInfoList.assign(info.spawnInfo.begin(), info.spawnInfo.end());
  for (SpawnInfo& batch : spawnInfoList) {
    // An empty batch gets no delay: it is used up on its first counted frame, without a zombie.
    if (batch.zombieCount <= 0) batch.startTime = 0;
  }
  mtList = MoveTypeBag(info.MoveWeight);
  wave = info.wave;
  noramlZombieIdList = Tables().zombieCharacterAssets.GetNormalZombieID();
  startMotionType = info.startMotionType;
  Owner().SetPosition(info.position);
  Owner().SetLocalEuler(info.angle);
  TakeBatch();
}

void ZombieSpawnPoint::TakeBatch() {
  if (spawnInfoList.empty()) {
    Owner().Destroy();
    return ZombieWaveMgr::Ins()->RemoveSpawnPoint(wave, Owner());
  }
  spawnInfo = spawnInfoList.front();
  // Starts full, so the first zombie comes as soon as the start time has run out. With a start
  // time of 3 and an interval of 2, zombies come after about 3, 5 and 7 seconds.
  interval = float(spawnInfo.intervalTime);
}

void ZombieSpawnPoint::DurationSpawnZombie() {
  const GameState state = GameMgr::Ins()->gameState;
  if (state != GameState::StartMotion && state != GameState::Gameing) return;
  spawnInfo.startTime -= Time::Delta();
  if (spawnInfo.startTime > 0) return;
  interval += Time::Delta();
  if (interval < float(spawnInfo.intervalTime)) return;
  if (spawnInfo.zombieCount > 0) Spawn();
  interval = 0;
  if (--spawnInfo.zombieCount > 0) return;
  spawnInfoList.pop_front();
  TakeBatch();
}

void ZombieSpawnPoint::Spawn() {
  const bool ordinary = spawnInfo.zombieID == kAnyOrdinaryZombie;
  const ZombieInfo info{.ZombiePosition = Position(),
                        .ZombieAngle = Owner().LocalEuler(),
                        .ZombieID = ordinary ? Random().Pick(noramlZombieIdList) : std::to_string(spawnInfo.zombieID),
                        .InWave = wave};
  ZombieMgr::Ins()->Spawn(info, Random().Pick(mtList), startMotionType, false).InitArrows();
  // Last, so that the card's pause holds this zombie too.
  if (!ordinary) GameMgr::Ins()->ShowUnlockZombiePanel(info.ZombieID);
}

void BossSpawnPoint::Init(const BossInfo& info) {
  bossInfo = info;
  Owner().SetPosition(info.position);
  Owner().SetLocalEuler(info.angle);
}

void BossSpawnPoint::Update() {
  if (!GameMgr::Ins()->IsPlaying() || ZombieWaveMgr::Ins()->wave < bossInfo.birthInWave) return;
  curTime += Time::Delta();
  if (curTime <= bossInfo.birthTime) return;
  Owner().Destroy();
  ZombieMgr& zombies = *ZombieMgr::Ins();
  Object& boss = zombies.Place("Zombie", bossInfo.id, bossInfo.position, bossInfo.angle);
  // KnockOffCap takes the cap off the boss's tree, so it is registered for removal on its own.
  zombies.RemoveWithLevel(boss.Get<Boss>()->cap);
  zombies.AddZombie(boss, true);
}

}  // namespace game
