#pragma once

#include "game/foundation/catalogues/Rows.h"

namespace game {

// What a weapon has at each level.
struct WeaponValues {
  void Describe(Fields& fields);
  float ValueOf(GunPropertiesType property) const;

  std::string id;
  int weaponType = 0;  // an ArsenalType
  std::string name;
  int damage = 0;
  int clip = 0;
  float reloadRate = 0;      // speed of the reload animation
  float stabilizeValue = 0;  // degrees of recoil or sway
  float zoomRate = 0;        // scope openings a second
  float fireRate = 0;        // seconds between shots
  float headshot = 0;        // damage multiplier
  int price = 0;             // gold; negative for a weapon that only a pack holds
};

struct ArsenalInfoLevel : WeaponValues {
  void Describe(Fields& fields);

  int level = 0;
};

// A weapon, or a prop as the arsenal lists it.
struct ArsenalInfo : WeaponValues {
  void Describe(Fields& fields);

  ArsenalType Kind() const { return ArsenalType(weaponType); }
  bool IsSingleShot() const { return propertiesType == 1; }
  bool IsShotgun() const { return propertiesType == 2; }

  int propertiesType = 0;
  bool isLock = false;
  std::string resName;               // of its model and icon
  std::vector<std::string> skinIds;  // the default first
  int zoomFov = 0;
  int force = 0;  // newtons on the body that it kills
  int headForce = 0;
  std::string description;
  float location = 0;  // scroll position of its entry in the arsenal
};

// The weapons, and which of them the player owns, carries and has levelled. A gun type picks a class: Rifle its own,
// any other the sniper rifles'. "CurUse" is the slot in hand, "CurEquiped" slot 1 or 2.
class ArsenalAssets {
 public:
  void Describe(Fields& fields);
  // Writes what a first run, or a new row, lacks in the save.
  void Init();

  const ArsenalInfo* GetArsenalInfo(const std::string& id) const { return FindRow(arsenalInfoDic, id); }
  const ArsenalInfo* GetArsenalInfo(GunName gun) const { return GetArsenalInfo(IdOf(gun)); }
  // Throws for an unknown identifier, as do all that give a row by reference.
  const ArsenalInfo& Row(const std::string& id) const {
    return Lookup(arsenalInfoDic, id, "DataAssets/Arsenal.json row");
  }
  const ArsenalInfo& GetPropInfo(PropType prop) const { return Row(IdOf(prop)); }
  std::string GetResName(const std::string& id) const;

  // With nothing in slot 2, slot 1 is the one in hand.
  std::string GetCurUseId(GunType type) const;
  GunName GetCurUseName(GunType type) const;
  const ArsenalInfo& GetCurUseArsenalInfo(GunType type) const;
  std::string GetCurEquipedId(GunType type, int slot) const;
  GunName GetCurEquipedName(GunType type, int slot) const;
  const ArsenalInfo* GetCurEquipedArsenalInfo(GunType type, int slot) const;
  std::vector<std::string> GetCurEquipIds(GunType type) const;
  std::vector<std::string> GetHasWeaponID(GunType type) const;

  int GetCurLevel(const std::string& id) const;
  // These give an all-zero record for what the table lacks.
  ArsenalInfoLevel GetArsenalInfoLevel(const std::string& id, int level) const;
  ArsenalInfoLevel GetCurArsenalInfoLevel(const std::string& id) const;
  ArsenalInfoLevel GetCurUseArsenalInfoLevel(GunType type) const;
  ArsenalInfoLevel GetCurEquipedArsenalInfoLevel(GunType type, int slot) const;
  ArsenalInfoLevel GetNextArsenalInfoLevel(const std::string& id) const;  // level 1 after the last
  const ArsenalInfoLevel* GetMaxLevelInfo(const std::string& id) const { return FindTopRow(arsenalInfoLevelDic, id); }
  bool MaxLevel(const std::string& id) const;

  // The best of each value in the class; stability and fire rate as their inverses.
  const ArsenalInfoLevel& MaxParameterInfo(GunType type) const;
  float GetStabilizeMaxValue(GunType type) const;
  float GetMiniValue(GunType type, GunPropertiesType property) const;

  void SaveWeapon(GunType type, const std::string& id);
  void SaveWeapon(GunType type, GunName gun) { SaveWeapon(type, IdOf(gun)); }
  void SetUseGunID(GunType type, const std::string& id, int slot);
  void LevelUp(const std::string& id);

  std::vector<ArsenalInfo> arsenalInfos;
  std::vector<ArsenalInfoLevel> arsenalInfoLevels;

 private:
  void CountTowardsBest(const ArsenalInfoLevel& row);

  RowsById<ArsenalInfo> arsenalInfoDic;
  RowsByLevel<ArsenalInfoLevel> arsenalInfoLevelDic;
  ArsenalInfoLevel rifleMaxInfo;
  ArsenalInfoLevel sniperMaxInfo;
  float maxRifleStabilizeValue = 0;
  float maxSniperStabilizeValue = 0;
};

}  // namespace game
