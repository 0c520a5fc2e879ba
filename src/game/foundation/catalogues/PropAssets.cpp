/*
 * Indexes the prop rows by id and level and joins them with the level saved for each prop in
 * PlayerPrefsData. Describe must fill the index before Init, which keeps the progress callback and
 * gives level 1 to props the save lacks. Whether a prop is open is worked out from progress and a
 * fixed table, not from the list that SaveProp writes.
 */
#include "game/foundation/catalogues/PropAssets.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/foundation/state/PlayerPrefsData.h"

namespace game {
namespace {

// The level itself is enough: Grenade opens once level 3 is completed.
const std::map<PropType, int> kOpensAfterLevel{
    {PropType::Grenade, 3},   {PropType::Electric, 8},   {PropType::Rocket, 4},      {PropType::HeavyGun, 1},
    {PropType::Unlimited, 5}, {PropType::Painkiller, 9}, {PropType::BaseballBat, 6}, {PropType::AT4Rocket, 100},
    {PropType::RG6, 130},     {PropType::WLKM, 160},
};

std::string LevelKey(const std::string& id) { return "PropLevel" + id; }

}  // namespace

void PropInfo::Describe(Fields& fields) {
  fields.Required("id", id).Required("level", level)("price", price);
  fields("damage", damage)("cd", cd)("duration", duration)("clip", clip)("fireRate", fireRate)("hp", hp);
  // GetHasPropID turns the id into a number and then into a PropType, so other text must not get
  // in.
  fields.Check(ParseInt(id).has_value(), "id must be a number");
}

void PropAssets::Describe(Fields& fields) { ReadRows(fields, "propInfos", propInfos, propInfoDic); }

void PropAssets::Init(std::function<int()> progress) {
  completeLevel = std::move(progress);
  for (const auto& [id, levels] : propInfoDic) {
    // Levels already saved stay as they are, so a later start does not undo upgrades.
    if (!PlayerPrefsData::HasKey(LevelKey(id))) PlayerPrefsData::SetInt(LevelKey(id), 1);
  }
}

const PropInfo& PropAssets::GetPropInfo(const std::string& id, int level) const {
  if (const PropInfo* row = FindRow(propInfoDic, id, level)) return *row;
  Log::Error("道具升级配置里没有ID:{}\n暂时返回3001配置！！！", id);
  return Lookup(Lookup(propInfoDic, IdOf(PropType::Grenade), "DataAssets/PropInfo.json row"), 1, "grenade level");
}

int PropAssets::GetCurLevel(const std::string& id) const { return PlayerPrefsData::GetInt(LevelKey(id)); }

// The rows are sorted by level, so the last is the highest. A saved level beyond the table also
// counts as the maximum, while an unknown id gives false.
bool PropAssets::MaxLevel(const std::string& id) const {
  const PropInfo* top = FindTopRow(propInfoDic, id);
  return top && GetCurLevel(id) >= top->level;
}

void PropAssets::LevelUp(const std::string& id) {
  Log::Info("成功升级至：{}", PlayerPrefsData::AddInt(LevelKey(id), 1));
}

bool PropAssets::CompleteUnlock(PropType prop) const {
  // The contains test is needed: GetNeetCompleteLevel gives -1 for an unlisted prop, and progress
  // of 0 would already pass that.
  return kOpensAfterLevel.contains(prop) && completeLevel() >= GetNeetCompleteLevel(prop);
}

int PropAssets::GetNeetCompleteLevel(PropType prop) {
  return kOpensAfterLevel.contains(prop) ? kOpensAfterLevel.at(prop) : -1;
}

std::vector<std::string> PropAssets::GetHasPropID() const {
  std::vector<std::string> ids;
  for (const PropInfo& row : propInfos) {
    // A prop has a row for each level, so its id is taken once, at its first row. The result keeps
    // the table's order.
    if (!Contains(ids, row.id) && CompleteUnlock(PropType(ToInt(row.id)))) ids.push_back(row.id);
  }
  return ids;
}

void PropAssets::SaveProp(const std::string& id) { PlayerPrefsData::AddToList("PropHas", id); }

}  // namespace game
