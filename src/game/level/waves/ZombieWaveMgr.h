#pragma once

#include <map>

#include "game/foundation/Singleton.h"
#include "game/foundation/catalogues/LevelCfg2.h"

namespace game {

// Makes a level's spawn points, and starts them wave by wave.
class ZombieWaveMgr final : public Singleton<ZombieWaveMgr> {
 public:
  void InitLevel(const LevelCfg2& cfg);
  // Passes over waves that have nobody left in them, while later ones remain.
  void EnterNextWave();
  // Whether the current wave still has a spawn point.
  bool CurWaveExist() const;
  void RemoveSpawnPoint(int waveIndex, Ref<Object> point);

  int wave = 0;

 private:
  struct Lesson;

  void MakeSpawnPoints(const LevelCfg2& cfg);
  void StartSpawnPoints();
  void StartLesson();
  void CountDownTo(const Lesson& lesson);

  std::map<int, std::vector<Ref<Object>>> zombieSpawnPointDic;
  std::map<int, std::vector<PlayerMoveInfo>> playerMoveInfoDic;
  int lastWave = 0;
  float unlockCountDown = 0;
  Vec3 lookatPoint;
};

}  // namespace game
