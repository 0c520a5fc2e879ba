/*
 * Reads the weapons and their values at each level, and answers look-ups and comparisons from
 * them. While the level rows load, the best of each value is gathered per class, for the bounds
 * that MaxParameterInfo and GetStabilizeMaxValue give out. Those two therefore mean something only
 * after Describe, while GetMiniValue searches the rows at each call.
 */
#include "game/foundation/catalogues/ArsenalAssets.h"

#include "engine/core/Log.h"

namespace game {
namespace {

template <class T>
void Raise(T& best, T value) {
  best = std::max(best, value);
}

}  // namespace

void WeaponValues::Describe(Fields& fields) {
  fields.Required("id", id)("weaponType", weaponType)("name", name)("price", price);
  fields("damage", damage)("clip", clip)("reloadRate", reloadRate)("stabilizeValue", stabilizeValue);
  fields("zoomRate", zoomRate)("fireRate", fireRate)("headshot", headshot);
}

float WeaponValues::ValueOf(GunPropertiesType property) const {
  // The order must be that of GunPropertiesType, whose number is the index: ReloadRate is 2 and
  // picks the third entry.
  const float values[] = {float(damage), float(clip), reloadRate, stabilizeValue, zoomRate, fireRate, headshot};
  return values[int(property)];
}

void ArsenalInfoLevel::Describe(Fields& fields) {
  WeaponValues::Describe(fields.Required("level", level));
  // CountTowardsBest divides by stabilizeValue and fireRate, so neither may be 0.
  fields.Check(std::min({reloadRate, stabilizeValue, zoomRate, fireRate}) > 0, "rates and stability must be above 0");
}

void ArsenalInfo::Describe(Fields& fields) {
  WeaponValues::Describe(fields);
  fields("propertiesType", propertiesType)("isLock", isLock)("skinIds", skinIds);
  ReadSpriteName(fields, "resName", resName);
  fields("zoomFov", zoomFov)("force", force)("headForce", headForce)("description", description)("location", location);
  // The first skin is taken as the default without a further test when the save is set up.
  fields.Check(!skinIds.empty(), "skinIds needs a default skin");
}

void ArsenalAssets::Describe(Fields& fields) {
  ReadRows<ArsenalInfo>(fields, "arsenalInfos", arsenalInfos, arsenalInfoDic, &ArsenalInfo::id);
  ReadRows(fields, "arsenalInfoLevels", arsenalInfoLevels, arsenalInfoLevelDic);
  for (const ArsenalInfoLevel& row : arsenalInfoLevels) CountTowardsBest(row);
}

void ArsenalAssets::CountTowardsBest(const ArsenalInfoLevel& row) {
  const bool rifle = row.weaponType == int(ArsenalType::Rifle);
  // Whatever is not a rifle counts towards the sniper record.
  ArsenalInfoLevel& best = rifle ? rifleMaxInfo : sniperMaxInfo;
  Raise(best.damage, row.damage);
  Raise(best.clip, row.clip);
  Raise(best.reloadRate, row.reloadRate);
  Raise(best.zoomRate, row.zoomRate);
  Raise(best.headshot, row.headshot);
  // For sway and for the time between shots less is better, so the inverse is what gets raised.
  // Fire rates of 0.5 and 0.125 seconds give 2 and 8, and 8 stays as the best.
  Raise(best.stabilizeValue, 1 / row.stabilizeValue);
  Raise(best.fireRate, 1 / row.fireRate);
  // The plain maximum is kept as well, which is the largest sway in the class.
  Raise(rifle ? maxRifleStabilizeValue : maxSniperStabilizeValue, row.stabilizeValue);
}

std::string ArsenalAssets::GetResName(const std::string& id) const {
  if (const ArsenalInfo* row = GetArsenalInfo(id)) return row->resName;
  Log::Info("找不到ID:{}", id);
  return "a01";
}

ArsenalInfoLevel ArsenalAssets::GetArsenalInfoLevel(const std::string& id, int level) const {
  const ArsenalInfoLevel* row = FindRow(arsenalInfoLevelDic, id, level);
  return row ? *row : ArsenalInfoLevel();
}

const ArsenalInfoLevel& ArsenalAssets::MaxParameterInfo(GunType type) const {
  return type == GunType::Rifle ? rifleMaxInfo : sniperMaxInfo;
}

float ArsenalAssets::GetStabilizeMaxValue(GunType type) const {
  return type == GunType::Rifle ? maxRifleStabilizeValue : maxSniperStabilizeValue;
}

float ArsenalAssets::GetMiniValue(GunType type, GunPropertiesType property) const {
  // The class is translated by name because the two enumerations number it differently.
  const int kind = int(type == GunType::Rifle ? ArsenalType::Rifle : ArsenalType::Sniper);
  // The search starts at 1000, which is also the answer for a class without rows.
  float least = 1000;
  for (const ArsenalInfoLevel& row : arsenalInfoLevels) {
    if (row.weaponType == kind) least = std::min(least, row.ValueOf(property));
  }
  return least;
}

}  // namespace game
