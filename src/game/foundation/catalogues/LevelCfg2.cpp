/*
 * Ties the members of the level records to their field names in the tables, checks the values that
 * have limits, and derives the enemy counts and star conditions. Describing a table descends from
 * the level list through each level into its waves, batches and points, so a check in a small
 * record guards the tables that contain it. The counting methods only read what has been filled in
 * and keep no state.
 */
#include "game/foundation/catalogues/LevelCfg2.h"

namespace game {
namespace {

// Far beyond any level, and small enough to count and to fill a bag with.
bool IsCount(int number) { return number <= 10000; }

}  // namespace

void ZombieInfo::Describe(Fields& fields) {
  fields("ZombiePosition", ZombiePosition)("ZombieAngle", ZombieAngle)("ZombieID", ZombieID)("MoveType", MoveType);
  fields("NormalBirthAction", NormalBirthAction)("InWave", InWave)("DelayTime", DelayTime);
}

void NPCInfo::Describe(Fields& fields) {
  fields("NPCPointInfos", NPCPointInfos)("NPCPosition", NPCPosition)("NPCID", NPCID);
  fields("IsRun", IsRun)("IsPant", IsPant)("Exclude", Exclude);
}

void SpawnInfo::Describe(Fields& fields) {
  fields("startTime", startTime)("zombieCount", zombieCount)("intervalTime", intervalTime);
  fields("time", time)("zombieID", zombieID);
  // IsCount tests the upper limit alone, so the lower one is tested here: 0 and 10000 pass, -1 and
  // 10001 do not.
  fields.Check(zombieCount >= 0 && IsCount(zombieCount), "zombieCount is out of range");
}

void ZombieWaveInfo::Describe(Fields& fields) {
  fields("position", position)("angle", angle)("startMotionType", startMotionType);
  fields("spawnInfo", spawnInfo)("wave", wave)("MoveWeight", MoveWeight);
  // A single weight above 10000 rejects the spawn point. An empty MoveWeight passes, since all_of
  // holds for an empty range.
  fields.Check(IsCount(wave) && std::ranges::all_of(MoveWeight, IsCount), "wave or MoveWeight is out of range");
}

// Adds up the batches: sizes 3 and 5 give 8, and a point without batches gives 0.
int ZombieWaveInfo::GetZombieCount() const {
  int count = 0;
  for (const SpawnInfo& batch : spawnInfo) count += batch.zombieCount;
  return count;
}

void DefendInfo::Describe(Fields& fields) {
  // The argument is evaluated before the call, so the three fields of this record are handled
  // first and the inherited Position and Angle after them.
  BarrierInfo::Describe(fields("Scale", Scale)("RunAwayCount", RunAwayCount)("RunAwayType", RunAwayType));
}

void BossInfo::Describe(Fields& fields) {
  fields("id", id)("position", position)("angle", angle)("birthInWave", birthInWave)("birthTime", birthTime);
}

void PlayerMoveInfo::Describe(Fields& fields) {
  fields("wave", wave)("point", point)("delayMoveTime", delayMoveTime)("moveSpeed", moveSpeed)("position", position);
}

void StarCondition::Describe(Fields& fields) {
  fields("fullBlood", fullBlood)("headshoot", headshoot)("headshootCount", headshootCount);
  fields("explosionDie", explosionDie)("explosionDieCount", explosionDieCount);
  fields("runAway", runAway)("runAwayCount", runAwayCount);
}

// The result follows the order of the tests, not that of the table: fullBlood and runAway give
// FullBlood, RunAway. The thresholds are not part of it, so a caller that needs headshootCount
// must read it from the record.
std::vector<Condition> StarCondition::GetCondition() const {
  std::vector<Condition> conditions;
  if (fullBlood) conditions.push_back(Condition::FullBlood);
  if (headshoot) conditions.push_back(Condition::Headshoot);
  if (explosionDie) conditions.push_back(Condition::ExplosionDie);
  if (runAway) conditions.push_back(Condition::RunAway);
  return conditions;
}

void LevelCfg2::Describe(Fields& fields) {
  fields("LvID", LvID)("GunType", GunType).Required("CameraPosAndRot", CameraPosAndRot);
  fields("ZombieInfos", ZombieInfos)("ZombieWaveInfos", ZombieWaveInfos)("BossInfos", BossInfos);
  fields("ArmamentInfo", ArmamentInfo)("NPCInfos", NPCInfos)("PlayerMoveInfos", PlayerMoveInfos);
  fields("ExplosionBarrelPosition", ExplosionBarrelPosition)("ExplosionBarrelRot", ExplosionBarrelRot);
  fields("BarrierInfos", BarrierInfos)("DefendPoint", DefendPoint)("Weather", Weather)("HasVehicles", HasVehicles);
  fields("GoldAward", GoldAward)("DiamondAward", DiamondAward)("StarCondition", StarCondition);
  fields("StartMusic", StartMusic)("GameMusic", GameMusic)("Exclude", Exclude);
  // The two lists run in parallel, so three positions need three rotations. Two empty lists pass,
  // which allows a level without barrels.
  fields.Check(ExplosionBarrelRot.size() == ExplosionBarrelPosition.size(), "each barrel needs its ExplosionBarrelRot");
}

// Bosses, zombies there from the start and armaments count one each, while a spawn point counts
// its batches. One boss, four such zombies, two armaments and a point with batches of 3 and 5 make
// 15. NPCs are left out.
int LevelCfg2::ZombieTotal() const {
  int total = int(BossInfos.bossInfos.size() + ZombieInfos.zombieInfos.size() + ArmamentInfo.size());
  for (const ZombieWaveInfo& point : ZombieWaveInfos.zombieWaveInfos) total += point.GetZombieCount();
  return total;
}

void DataAssetsManager2::Describe(Fields& fields) {
  // The check has to follow the binding, because the list is filled only then. With level N at
  // element N - 1, an empty list would have no first level.
  fields("levelCfgs", levelCfgs)("chapterInfo", chapterInfo).Check(!levelCfgs.empty(), "levelCfgs needs a level");
}

void PlayingMethodConfig::Describe(Fields& fields) {
  fields("defendModeConfig", defendModeConfig).Check(!defendModeConfig.empty(), "defendModeConfig needs a level");
}

}  // namespace game
