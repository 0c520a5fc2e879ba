#pragma once

#include "game/foundation/catalogues/Rows.h"

namespace game {

struct RoleInfo {
  void Describe(Fields& fields);

  PlayerType Type() const;
  bool HasTalent(Talent talent) const;

  std::string id;
  std::string name;
  std::string iconGray;
  std::string iconLight;
  std::string saying;
  std::string about;
  std::string addDes;
  int hp = 0;
  int damage = 0;    // added to each shot
  int stablity = 0;  // percent less recoil and sway
  std::vector<std::string> talentIds;
  int unlockChapter = 0;
  int price = 0;  // diamonds
};

// Where a character and the camera stand in the lobby.
struct StartUIShowRoleInfo {
  void Describe(Fields& fields);

  std::string id;
  Vec3 rolePosition;
  Vec3 roleAngle;
  Vec3 dof;  // focus distance, aperture, blur
  Vec3 cameraPosition;
  Vec3 cameraAngle;
  float cameraFOV = 0;
};

// The playable characters, and which of them the player owns and uses.
class RoleAssets {
 public:
  void Describe(Fields& fields);
  // Gives a new player the first character.
  void Init();

  const RoleInfo& GetCurUseRole() const;
  PlayerType GetCurUseRoleType() const { return GetCurUseRole().Type(); }
  void SaveCurUseRole(const std::string& id);
  void UnLockRole(const std::string& id);
  std::vector<std::string> GetHasRole() const;
  bool JudgeHasRole(const std::string& id) const;
  const StartUIShowRoleInfo& GetShowRoleInfo(const std::string& id) const;
  const StartUIShowRoleInfo& GetShowRoleInfo() const { return GetShowRoleInfo(GetCurUseRole().id); }

  std::vector<RoleInfo> roleInfos;
  std::vector<StartUIShowRoleInfo> startUIShowRoleInfos;
  RowsById<RoleInfo> roleInfoDict;
  RowsById<StartUIShowRoleInfo> startUIShowRoleInfoDict;
};

}  // namespace game
