/*
 * Keeps a saved level for each weapon property and turns it into values from the level tables. The
 * constructor reads the tables and works out how far each property can rise in each generation.
 * Later calls go from a WeaponKey through kProperties to its class and field, then through the
 * saved generation and level to a record.
 */
#include "game/foundation/legacy/WeaponUtil.h"

#include "game/foundation/state/PlayerPrefsData.h"

namespace game {
namespace {

// Ties a key to its weapon class and to the member of WeaponLevelInfo that holds its value, so
// that one loop can serve every property.
struct Property {
  WeaponKey key;
  GunType weaponClass;
  float WeaponLevelInfo::*field;
  int displayScale = 0;
};

using Info = WeaponLevelInfo;
using enum WeaponKey;

// In display order.
constexpr Property kProperties[] = {
    {SniperClip, GunType::Sniper, &Info::clip},
    {SniperDamage, GunType::Sniper, &Info::damage},
    {SniperBackfillSpeed, GunType::Sniper, &Info::backfillSpeed, 30},
    {SniperStabilizeValue, GunType::Sniper, &Info::stabilizeValue, 10},
    {SniperZoomSpeed, GunType::Sniper, &Info::zoomSpeed, 20},
    {RifleClip, GunType::Rifle, &Info::clip},
    {RifleDamage, GunType::Rifle, &Info::damage},
    {RifleBackfillSpeed, GunType::Rifle, &Info::backfillSpeed, 30},
    {RifleStabilizeValue, GunType::Rifle, &Info::stabilizeValue, 10},
    {RifleRateFire, GunType::Rifle, &Info::rateFire, 5},
    {PistolClip, GunType::Pistol, &Info::clip},
    {PistolDamage, GunType::Pistol, &Info::damage},
    {PistolBackfillSpeed, GunType::Pistol, &Info::backfillSpeed, 30},
    {PistolRateFire, GunType::Pistol, &Info::rateFire, 5},
};

// The result of find is dereferenced untested, which holds because each WeaponKey has a row above.
// A new key needs a row too.
const Property& PropertyOf(WeaponKey key) { return *std::ranges::find(kProperties, key, &Property::key); }
// The generation is saved under the class's name. It has to be 0 or 1, since MaxLevelDic has keys
// for these two alone.
int GenerationOf(GunType weaponClass) { return PlayerPrefsData::GetInt(NameOf(weaponClass)); }
std::string LevelKey(WeaponKey key, int generation) { return NameOf(key) + std::to_string(generation); }

}  // namespace

void WeaponLevelInfo::Describe(Fields& fields) {
  fields("levelID", levelID)("damage", damage)("clip", clip)("backfillSpeed", backfillSpeed);
  fields("stabilizeValue", stabilizeValue)("zoomSpeed", zoomSpeed)("rateFire", rateFire)("headshot", headshot);
}

void WeaponAssets::Describe(Fields& fields) {
  fields("sniperInfos", sniperInfos)("rifleInfos", rifleInfos)("pistolInfos", pistolInfos);
  fields("newSniperInfos", newSniperInfos)("newRifleInfos", newRifleInfos)("newPistolInfos", newPistolInfos);
}

const std::vector<WeaponLevelInfo>& WeaponAssets::Levels(GunType weaponClass, int generation) const {
  if (weaponClass == GunType::Sniper) return generation == 0 ? sniperInfos : newSniperInfos;
  if (weaponClass == GunType::Rifle) return generation == 0 ? rifleInfos : newRifleInfos;
  return generation == 0 ? pistolInfos : newPistolInfos;
}

WeaponUtil::WeaponUtil() {
  Read(Document::FromAsset("DataAssets/Weapon.json").Root(), WeaponAssets);
  for (const int generation : {0, 1}) {
    for (const Property& property : kProperties) {
      for (int level = 1; const Info& record : WeaponAssets.Levels(property.weaponClass, generation)) {
        // The last level with a value other than 0 wins: 5, 8, 0 gives a maximum of 2. A property
        // that is 0 throughout gets no entry, and GetMaxLevel then fails for it.
        if (record.*property.field != 0) MaxLevelDic[LevelKey(property.key, generation)] = level;
        ++level;
      }
    }
  }
}

int WeaponUtil::GetLevel(const std::string& levelKey) { return PlayerPrefsData::GetInt(levelKey, 1); }

// Adds one without looking at the maximum; LevelUpInfo tests that first.
void WeaponUtil::SaveLevel(const std::string& levelKey) { PlayerPrefsData::SetInt(levelKey, GetLevel(levelKey) + 1); }

const WeaponLevelInfo& WeaponUtil::Record(GunType weaponClass, const std::string& levelKey, bool isNext) const {
  const auto& levels = WeaponAssets.Levels(weaponClass, GenerationOf(weaponClass));
  if (levels.empty()) Fail("DataAssets/Weapon.json: the {} class has no levels", NameOf(weaponClass));
  // Levels count from 1 and elements from 0, so level 3 reads element 2, and element 3 for the
  // next. At the last record both give the same one, and the difference between them is 0.
  return levels[std::clamp(GetLevel(levelKey) - (isNext ? 0 : 1), 0, int(levels.size()) - 1)];
}

WeaponLevelInfo WeaponUtil::Combined(GunType weaponClass, bool isNext) const {
  Info combined;
  // Each property is copied from the record of its own level, so the result may mix several
  // records. Fields that the class lacks stay 0, and levelID stays empty.
  for (const WeaponKey key : GetPropertys(weaponClass, false)) {
    const Info& record = Record(weaponClass, LevelKey(key, GenerationOf(weaponClass)), isNext);
    const auto field = PropertyOf(key).field;
    combined.*field = record.*field;
    // The head-shot value has no key of its own and follows the damage level.
    if (field == &Info::damage) combined.headshot = record.headshot;
  }
  return combined;
}

float WeaponUtil::ValueOf(WeaponKey key, bool isNext) const {
  return Combined(PropertyOf(key).weaponClass, isNext).*PropertyOf(key).field;
}

void WeaponUtil::LevelUpInfo(WeaponKey key, GunType playing) const {
  if (!MaxLevel(key, playing)) SaveLevel(LevelKey(key, GenerationOf(playing)));
}

bool WeaponUtil::MaxLevel(WeaponKey key, GunType playing) const {
  return GetLevel(LevelKey(key, GenerationOf(playing))) >= GetMaxLevel(key, playing);
}

int WeaponUtil::GetMaxLevel(WeaponKey key, GunType playing) const {
  return Lookup(MaxLevelDic, LevelKey(key, GenerationOf(playing)), "Weapon levels for");
}

float WeaponUtil::GetLevelPercent(WeaponKey key) const {
  const GunType weaponClass = PropertyOf(key).weaponClass;
  // Converted before dividing, as whole numbers would give 0 below the maximum. Level 3 of 6 gives
  // 0.5.
  return float(GetLevel(LevelKey(key, GenerationOf(weaponClass)))) / float(GetMaxLevel(key, weaponClass));
}

std::vector<WeaponKey> WeaponUtil::GetPropertys(GunType type, bool excludeClip) {
  std::vector<WeaponKey> keys;
  for (const Property& property : kProperties) {
    if (property.weaponClass == type && !(excludeClip && property.field == &Info::clip)) keys.push_back(property.key);
  }
  return keys;
}

// 0 for clip and damage, whose rows set no scale.
int WeaponUtil::ConvertLevel(WeaponKey key) { return PropertyOf(key).displayScale; }

}  // namespace game
