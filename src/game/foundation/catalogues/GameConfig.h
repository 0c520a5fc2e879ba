#pragma once

#include "game/foundation/catalogues/Rows.h"

namespace game {

struct LevelAreaProperty {
  void Describe(Fields& fields) { fields("start", start)("end", end)("rewardType", rewardType); }

  int start = 0;  // both levels count
  int end = 0;
  RewardType rewardType{};
};

// A part of the day, written as hours.minutes: 13.30 is half past one.
struct TimeArea {
  void Describe(Fields& fields);

  float startTime = 0;
  float endTime = 0;
};

struct TimeAreaLevelAreaProperty : TimeArea {
  void Describe(Fields& fields) { TimeArea::Describe(fields("levelAreaProperties", levelAreaProperties)); }

  std::vector<LevelAreaProperty> levelAreaProperties;
};

struct RewardProperty {
  void Describe(Fields& fields) {
    fields("timeLevelAreaProperties", timeLevelAreaProperties)("levelAreaProperties", levelAreaProperties);
  }

  std::vector<TimeAreaLevelAreaProperty> timeLevelAreaProperties;
  std::vector<LevelAreaProperty> levelAreaProperties;
};

struct ShareAreaProperties : TimeArea {
  void Describe(Fields& fields) { TimeArea::Describe(fields("breakCount", breakCount)); }

  int breakCount = 0;
};

struct ShareArea {
  void Describe(Fields& fields) { fields("shareAreaProperties", shareAreaProperties); }

  std::vector<ShareAreaProperties> shareAreaProperties;
};

// What a chest can hold: three sizes each of gold and of six props.
struct PropWeight {
  struct Prize {
    PropType prop;  // None for gold
    int size;       // 1 to 3
    int amount;
    int weight;
  };

  void Describe(Fields& fields);
  int GetAllWeight() const;

  std::vector<Prize> prizes;  // gold1, gold2, gold3, rocket1, …
};

// The tuning values, parsed from the rows of the GameConfig table.
struct GameConfig {
  static std::pair<int, int> GetMinute(float startTime, float endTime);
  RewardType GetRewardType(RewardPoint point, int level) const;
  // True inside a sharing window that has not been used yet.
  bool CurTimeAreaHasShare();
  void ShareCompleteSave() const;

  int LevelRewards = 0;
  int HeadshotRewards = 0;
  int ComboRewards = 0;
  int NormalForceSniper = 0, NormalForceRifle = 0, NormalForcePistol = 0;
  int HeadshotForceSniper = 0, HeadshotForceRifle = 0, HeadshotForcePistol = 0;
  int NewNormalForceSniper = 0, NewNormalForceRifle = 0, NewNormalForcePistol = 0;
  int NewHeadshotForceSniper = 0, NewHeadshotForceRifle = 0, NewHeadshotForcePistol = 0;
  int TreasurePartWeight = 0;
  int FixedAdsAward = 0;
  int BulletTimeToComboCount = 0;
  std::vector<int> MutipleAdsAwardWeight;
  int ArmamentHitRatePistol = 0, ArmamentHitRateRifle = 0;
  bool HasAds = false;
  game::ShareArea ShareArea;
  int LaunchGamePlayCount = 0;
  RewardProperty RewardType_multiply, RewardType_fixed, RewardType_upgrade, RewardType_skin, RewardType_key;
  int DifficultyFactor = 0;
  int SpanFactor = 0;
  game::PropWeight PropWeight;

  // The sharing window last looked at, in minutes of the day.
  int startAllMinute_share = 0;
  int endAllMinute_share = 0;
};

struct GameConfigItem {
  void Describe(Fields& fields) { fields.Required("Key", Key)("Description", Description)("Value", Value); }

  std::string Key;
  std::string Description;
  std::string Value;
};

class GameConfigAssets {
 public:
  void Describe(Fields& fields) { ReadRows(fields, "GameConfigItems", GameConfigItems, items, &GameConfigItem::Key); }

  // Throws when a key is missing or its value does not parse.
  GameConfig GetGameConfig() const;

  std::vector<GameConfigItem> GameConfigItems;

 private:
  RowsById<GameConfigItem> items;
};

}  // namespace game
