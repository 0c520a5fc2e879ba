#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Animator;
}

namespace game {

struct RoleInfo;

struct PlayerAllInfo {
  void Describe(Fields& fields) { fields.Required("playerType", playerType)("playerModels", playerModels); }

  PlayerType playerType{};
  std::vector<Ref<Object>> playerModels;
};

// Shows one of the characters that share a skeleton, in play and in the showcases.
class PlayerAll final : public Component {
 public:
  void Describe(Fields& fields) override { fields("playerAllInfos", playerAllInfos); }
  void ChangeRole(PlayerType playerType, bool hasShowAni, RoleViewEnum roleViewEnum);
  // Always shows the character in use.
  void ChangeCurUseRole(const RoleInfo& roleInfo);

  Ref<Animator> animator;

 private:
  void OnCreate() override;

  std::vector<PlayerAllInfo> playerAllInfos;
  std::map<PlayerType, std::vector<Ref<Object>>> playerAllInfosDict;
};

}  // namespace game
