#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Animator;
}

namespace game {

struct WeaponAllObj {
  void Describe(Fields& fields) { fields.Required("id", id).Required("weaponObj", weaponObj); }

  std::string id;
  Ref<Object> weaponObj;
};

// Puts the equipped weapon, in its skin, into the hands of a character on show.
class PlayerWeaponObj final : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateWeapon();

  RoleViewEnum roleView = RoleViewEnum::Scene;

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateWeapon(); }
  std::string WeaponToHold() const;

  std::vector<WeaponAllObj> weaponAllObjs;
  Ref<Animator> animator;
};

}  // namespace game
