#pragma once

#include <array>

#include "engine/core/Fields.h"
#include "game/foundation/Types.h"

// An older way of upgrading, in which each property of a weapon class has its own level. The arsenal has replaced it.
namespace game {

// One level of a class. A property that the class lacks, or that has no such level, is 0.
struct WeaponLevelInfo {
  void Describe(Fields& fields);

  std::string levelID;
  float damage = 0;
  float clip = 0;
  float backfillSpeed = 0;
  float stabilizeValue = 0;
  float zoomSpeed = 0;
  float rateFire = 0;
  float headshot = 0;
};

template <GunType Class>
struct WeaponClassInfo : WeaponLevelInfo {
  static constexpr GunType kClass = Class;
};
using SniperInfo = WeaponClassInfo<GunType::Sniper>;
using RifleInfo = WeaponClassInfo<GunType::Rifle>;
using PistolInfo = WeaponClassInfo<GunType::Pistol>;

struct WeaponAssets {
  void Describe(Fields& fields);
  const std::vector<WeaponLevelInfo>& Levels(GunType weaponClass, int generation) const;

  std::vector<WeaponLevelInfo> sniperInfos, rifleInfos, pistolInfos;           // generation 0
  std::vector<WeaponLevelInfo> newSniperInfos, newRifleInfos, newPistolInfos;  // generation 1
};

NAMED_ENUM(WeaponKey, SniperDamage, SniperClip, SniperBackfillSpeed, SniperStabilizeValue, SniperZoomSpeed, RifleDamage,
           RifleClip, RifleBackfillSpeed, RifleStabilizeValue, RifleRateFire, PistolDamage, PistolClip,
           PistolBackfillSpeed, PistolRateFire);

// A level key is a property's name followed by a generation: "SniperDamage0".
class WeaponUtil {
 public:
  WeaponUtil();

  static int GetLevel(const std::string& levelKey);
  static void SaveLevel(const std::string& levelKey);

  template <class T>
  T GetValue(const std::string& levelKey, bool isNext) const {
    return {Record(T::kClass, levelKey, isNext)};
  }
  // Each property at its own level.
  template <class T>
  T GetWeaponLevelInfo(bool isNext) const {
    return {Combined(T::kClass, isNext)};
  }
  float GetOnlyValue(WeaponKey key) const { return ValueOf(key, false); }
  float GetNextValueDifference(WeaponKey key) const { return ValueOf(key, true) - ValueOf(key, false); }

  // These take the generation of the class that is being played.
  void LevelUpInfo(WeaponKey key, GunType playing) const;
  bool MaxLevel(WeaponKey key, GunType playing) const;
  int GetMaxLevel(WeaponKey key, GunType playing) const;
  float GetLevelPercent(WeaponKey key) const;

  static std::vector<WeaponKey> GetPropertys(GunType type, bool excludeClip);
  static int ConvertLevel(WeaponKey key);

 private:
  const WeaponLevelInfo& Record(GunType weaponClass, const std::string& levelKey, bool isNext) const;
  WeaponLevelInfo Combined(GunType weaponClass, bool isNext) const;
  float ValueOf(WeaponKey key, bool isNext) const;

  game::WeaponAssets WeaponAssets;
  std::map<std::string, int> MaxLevelDic;
};

}  // namespace game
