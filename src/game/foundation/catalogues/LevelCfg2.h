#pragma once

#include "engine/core/Fields.h"
#include "game/foundation/Types.h"

// The records of the Level and PlayingMethod tables, which the forge compiles from the sheets in resources/Levels.
// Angles are Euler angles and times seconds.
namespace game {

using ZombieID = int;
inline constexpr ZombieID kAnyOrdinaryZombie = 10001;

// A zombie that is there from the start.
struct ZombieInfo {
  void Describe(Fields& fields);

  Vec3 ZombiePosition;
  Vec3 ZombieAngle;
  std::string ZombieID;
  int NormalBirthAction = 0;  // how it waits for its wave
  int InWave = 0;
  float DelayTime = 0;
  game::MoveType MoveType{};
};

struct ZombieInfos {
  void Describe(Fields& fields) { fields("zombieInfos", zombieInfos); }

  std::vector<ZombieInfo> zombieInfos;
};

struct ArmamentInfo {
  void Describe(Fields& fields) { fields("ArmamentPosition", ArmamentPosition)("ArmamentID", ArmamentID); }

  std::vector<Vec3> ArmamentPosition;
  std::string ArmamentID;
};

struct NPCPointInfo {
  void Describe(Fields& fields) {
    fields("PointIndex", PointIndex)("DelayTime", DelayTime)("MovePosition", MovePosition);
  }

  int PointIndex = 0;
  float DelayTime = 0;
  Vec3 MovePosition;
};

struct NPCInfo {
  void Describe(Fields& fields);

  std::vector<NPCPointInfo> NPCPointInfos;
  Vec3 NPCPosition;
  std::string NPCID;
  bool IsRun = false;
  bool IsPant = false;
  bool Exclude = false;  // no zombie chooses it
};

struct NPCInfos {
  void Describe(Fields& fields) { fields("NPCInfo", NPCInfo); }

  std::vector<game::NPCInfo> NPCInfo;
};

// One batch of a spawn point.
struct SpawnInfo {
  void Describe(Fields& fields);
  void CalculateTime() { time = startTime + float((zombieCount - 1) * intervalTime); }

  float startTime = 0;  // after the batch before it has released its last zombie
  int zombieCount = 0;
  int intervalTime = 0;
  float time = 0;  // of its last zombie
  ZombieID zombieID = kAnyOrdinaryZombie;
};

// One spawn point.
struct ZombieWaveInfo {
  void Describe(Fields& fields);
  int GetZombieCount() const;

  Vec3 position;
  Vec3 angle;
  StartMotionType startMotionType{};
  std::vector<SpawnInfo> spawnInfo;
  int wave = 0;
  std::vector<int> MoveWeight;  // one for each MoveType
};

struct ZombieWaveInfos {
  void Describe(Fields& fields) { fields("zombieWaveInfos", zombieWaveInfos); }

  std::vector<ZombieWaveInfo> zombieWaveInfos;
};

struct BarrierInfo {
  void Describe(Fields& fields) { fields("Position", Position)("Angle", Angle); }

  Vec3 Position;
  Vec3 Angle;
};

struct DefendInfo : BarrierInfo {
  void Describe(Fields& fields);

  Vec3 Scale;            // zero means one
  int RunAwayCount = 0;  // zombies through it that lose the level; 0 for a level without one
  int RunAwayType = 0;
};

struct BossInfo {
  void Describe(Fields& fields);

  std::string id;
  Vec3 position;
  Vec3 angle;
  int birthInWave = 0;
  float birthTime = 0;
};

struct BossInfos {
  void Describe(Fields& fields) { fields("bossInfos", bossInfos); }

  std::vector<BossInfo> bossInfos;
};

// A walk that the player starts on entering a wave.
struct PlayerMoveInfo {
  void Describe(Fields& fields);

  int wave = 0;
  int point = 0;
  float delayMoveTime = 0;
  float moveSpeed = 0;
  Vec3 position;
};

struct PlayerMoveInfos {
  void Describe(Fields& fields) { fields("playerMoveInfo", playerMoveInfo); }

  std::vector<PlayerMoveInfo> playerMoveInfo;
};

NAMED_ENUM(Condition, FullBlood = 1, Headshoot, ExplosionDie, RunAway);

struct StarCondition {
  void Describe(Fields& fields);
  std::vector<Condition> GetCondition() const;

  bool fullBlood = false;
  bool headshoot = false;
  int headshootCount = 0;
  bool explosionDie = false;
  int explosionDieCount = 0;
  bool runAway = false;
  int runAwayCount = 0;
};

struct LevelCfg2 {
  void Describe(Fields& fields);
  int ZombieTotal() const;

  std::string LvID;
  game::GunType GunType{};
  std::array<Vec3, 2> CameraPosAndRot;  // the player's place, and the view's angles
  game::ZombieInfos ZombieInfos;
  std::vector<game::ArmamentInfo> ArmamentInfo;
  game::NPCInfos NPCInfos;
  std::vector<Vec3> ExplosionBarrelPosition;
  std::vector<Vec3> ExplosionBarrelRot;
  game::ZombieWaveInfos ZombieWaveInfos;
  std::vector<BarrierInfo> BarrierInfos;
  DefendInfo DefendPoint;
  int Weather = 1;
  bool HasVehicles = false;
  game::BossInfos BossInfos;
  game::PlayerMoveInfos PlayerMoveInfos;
  int GoldAward = 0;
  int DiamondAward = 0;  // for the first clear
  game::StarCondition StarCondition;
  std::string StartMusic;
  std::string GameMusic;
  bool Exclude = false;  // no zombie chooses the player
};

struct ChapterInfo {
  void Describe(Fields& fields) { fields("chapter", chapter)("needStar", needStar); }

  int chapter = 0;
  int needStar = 0;
};

struct DataAssetsManager2 {
  void Describe(Fields& fields);

  std::vector<LevelCfg2> levelCfgs;  // level N is element N - 1
  std::vector<ChapterInfo> chapterInfo;
};

struct PlayingMethodConfig {
  void Describe(Fields& fields);

  std::vector<LevelCfg2> defendModeConfig;
};

}  // namespace game
