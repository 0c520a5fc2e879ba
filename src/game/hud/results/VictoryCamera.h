#pragma once

#include <map>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace game {

class Rot;

// Draws the character posing with its weapon for the victory panel.
class VictoryCamera final : public Component {
 public:
  void Describe(Fields& fields) override;
  void InitVictory(Ref<Rot> surface);

 private:
  void OnCreate() override;
  void Update() override;
  void ShowWeapon(GunType gunType);
  void Pose(GunType gunType);

  Ref<Object> playerTrs;
  Ref<ClipPlayer> stand;               // its clips place the character so that each kind of weapon fits the picture
  std::vector<Ref<Object>> allWeapon;  // each named "Gun_" and its identifier
  Ref<Object> roketObj;
  Ref<Object> heavyMachine;
  float PlayerRotSpeed = 1;

  std::map<std::string, Ref<Object>> weaponDic;
  Ref<Rot> rot;
  TexturePtr rt;
  Ref<Animator> ani;
  float StartHorizontal = 0;
  float Horizontal = 0;
};

// Marks the posing model, whose clips' events nothing answers.
class VictoryPlayer final : public Component {};

}  // namespace game
