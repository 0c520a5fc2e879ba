#pragma once

#include <functional>

#include "game/foundation/catalogues/Rows.h"

namespace game {

// One prop at one level. Each prop uses the values that apply to it.
struct PropInfo {
  void Describe(Fields& fields);

  std::string id;
  int level = 0;
  int damage = 0;
  float cd = 0;        // seconds between uses; for unlimited ammunition, how long it lasts
  float duration = 0;  // seconds
  int clip = 0;
  float fireRate = 0;  // seconds between shots
  int hp = 0;
  int price = 0;  // gold to reach this level
};

// The props, their levels, and which of them progress has opened.
class PropAssets {
 public:
  void Describe(Fields& fields);
  // Writes the level of each prop that the save lacks. `progress` gives the highest completed level.
  void Init(std::function<int()> progress);

  // Falls back to the first level of the grenade.
  const PropInfo& GetPropInfo(const std::string& id, int level) const;
  int GetCurLevel(const std::string& id) const;
  const PropInfo& GetCurPropInfo(const std::string& id) const { return GetPropInfo(id, GetCurLevel(id)); }
  const PropInfo& GetCurPropInfo(PropType prop) const { return GetCurPropInfo(IdOf(prop)); }
  const PropInfo* GetNextPropInfo(const std::string& id) const { return FindRow(propInfoDic, id, GetCurLevel(id) + 1); }
  const PropInfo* GetNextPropInfo(PropType prop) const { return GetNextPropInfo(IdOf(prop)); }
  bool MaxLevel(const std::string& id) const;
  bool MaxLevel(PropType prop) const { return MaxLevel(IdOf(prop)); }
  void LevelUp(const std::string& id);

  bool CompleteUnlock(PropType prop) const;
  static int GetNeetCompleteLevel(PropType prop);  // -1 for what is no prop
  std::vector<std::string> GetHasPropID() const;
  void SaveProp(const std::string& id);

  std::vector<PropInfo> propInfos;

 private:
  RowsByLevel<PropInfo> propInfoDic;
  std::function<int()> completeLevel = [] { return 0; };
};

}  // namespace game
