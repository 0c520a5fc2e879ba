#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "game/foundation/catalogues/LevelCfg2.h"

namespace game {

// Releases its zombies batch by batch while its object is active, and is gone after the last.
class ZombieSpawnPoint final : public Component {
 public:
  // The record needs at least one batch.
  void Init(const ZombieWaveInfo& info);
  float StartTime() const { return spawnInfoList.front().startTime; }

 private:
  void Update() override { DurationSpawnZombie(); }
  void DurationSpawnZombie();
  void TakeBatch();
  void Spawn();

  StartMotionType startMotionType{};
  int wave = 0;
  std::deque<SpawnInfo> spawnInfoList;
  SpawnInfo spawnInfo;  // the first of them, counted down
  float interval = 0;   // seconds since its last zombie
  std::vector<std::string> noramlZombieIdList;
  std::vector<MoveType> mtList;  // each as often as its weight says
};

class BossSpawnPoint final : public Component {
 public:
  void Init(const BossInfo& info);

 private:
  void Update() override;

  BossInfo bossInfo;
  float curTime = 0;
};

}  // namespace game
