#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/catalogues/LevelCfg2.h"

// For laying out a level in a scene: each keeps a record in step with its object. A running level reads none of them.
namespace game {

class ZombieSpawnPointEditor final : public Component {
 public:
  void Describe(Fields& fields) override;
  // After each edit.
  void Recalculate();

  int wave = 1;
  int startMotionType = 0;
  float lowWalk = 1, hightWalk = 1, LowRun = 1, hightRun = 1;
  std::vector<SpawnInfo> spawnInfos = std::vector<SpawnInfo>(4);
  float time = 0;

 private:
  void Start() override { Recalculate(); }
};

class NpcPoint final : public Component {
 public:
  void Describe(Fields& fields) override { fields("NPCPointInfo", NPCPointInfo); }

  game::NPCPointInfo NPCPointInfo;

 private:
  void Update() override;
};

class Point final : public Component {
 public:
  void Describe(Fields& fields) override { fields("playerMoveInfo", playerMoveInfo); }

  PlayerMoveInfo playerMoveInfo;

 private:
  void Update() override;
};

// Gathers the Points below it.
class PlayerMovePoint final : public Component {
 public:
  std::vector<PlayerMoveInfo> playerMoveInfo;

 private:
  void Update() override;
};

}  // namespace game
