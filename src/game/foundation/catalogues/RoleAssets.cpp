/*
 * Reads the characters and their lobby poses, indexes both by id, and keeps the owned and the used
 * character in PlayerPrefsData. Describe has to run before Init, which needs the first row, and
 * Init before GetCurUseRole, which looks up the saved id. Owning and using are stored under
 * separate keys, and changing one leaves the other alone.
 */
#include "game/foundation/catalogues/RoleAssets.h"

#include "engine/core/Strings.h"
#include "game/foundation/state/PlayerPrefsData.h"

namespace game {
namespace {

constexpr std::string_view kUseKey = "RoleUse";
constexpr std::string_view kOwnedKey = "RoleHas";

}  // namespace

void RoleInfo::Describe(Fields& fields) {
  fields.Required("id", id)("name", name);
  ReadSpriteName(fields, "iconGray", iconGray);
  ReadSpriteName(fields, "iconLight", iconLight);
  fields("saying", saying)("about", about)("addDes", addDes)("talentIds", talentIds);
  fields("hp", hp)("damage", damage)("stablity", stablity)("unlockChapter", unlockChapter)("price", price);
  fields.Check(hp > 0, "hp must be above 0");
}

// The id is the enum value written as text, so "2" becomes PlayerType(2).
PlayerType RoleInfo::Type() const { return PlayerType(ToInt(id)); }

bool RoleInfo::HasTalent(Talent talent) const { return Contains(talentIds, IdOf(talent)); }

void StartUIShowRoleInfo::Describe(Fields& fields) {
  fields.Required("id", id)("rolePosition", rolePosition)("roleAngle", roleAngle)("dof", dof);
  fields("cameraPosition", cameraPosition)("cameraAngle", cameraAngle)("cameraFOV", cameraFOV);
}

void RoleAssets::Describe(Fields& fields) {
  ReadRows(fields, "roleInfos", roleInfos, roleInfoDict, &RoleInfo::id);
  ReadRows(fields, "startUIShowRoleInfos", startUIShowRoleInfos, startUIShowRoleInfoDict, &StartUIShowRoleInfo::id);
  fields.Check(!roleInfos.empty(), "roleInfos needs a starting character");
  // This must come after both ReadRows calls, since it searches the pose index for each character.
  // A pose without a character is accepted.
  for (const RoleInfo& role : roleInfos) {
    fields.Check(startUIShowRoleInfoDict.contains(role.id),
                 fmt::format("startUIShowRoleInfos: there is no pose for the lobby of \"{}\"", role.id));
  }
}

void RoleAssets::Init() {
  // The used character doubles as the sign that the save is set up. It is written last, so its
  // presence means the owned list was written too.
  if (PlayerPrefsData::HasKey(kUseKey)) return;
  // GetHasRole reads this key as a list, so a bare id stands for a list of one. front() relies on
  // Describe having refused an empty table.
  PlayerPrefsData::SetString(kOwnedKey, roleInfos.front().id);
  SaveCurUseRole(roleInfos.front().id);
}

// The reference points into roleInfoDict and lasts only as long as that entry. A saved id that the
// table no longer has makes the lookup fail.
const RoleInfo& RoleAssets::GetCurUseRole() const {
  return Lookup(roleInfoDict, PlayerPrefsData::GetString(kUseKey), "DataAssets/Role.json row");
}

void RoleAssets::SaveCurUseRole(const std::string& id) { PlayerPrefsData::SetString(kUseKey, id); }

void RoleAssets::UnLockRole(const std::string& id) { PlayerPrefsData::AddToList(kOwnedKey, id); }

std::vector<std::string> RoleAssets::GetHasRole() const { return PlayerPrefsData::GetList(kOwnedKey); }

bool RoleAssets::JudgeHasRole(const std::string& id) const { return Contains(GetHasRole(), id); }

const StartUIShowRoleInfo& RoleAssets::GetShowRoleInfo(const std::string& id) const {
  return Lookup(startUIShowRoleInfoDict, id, "lobby pose");
}

}  // namespace game
