#pragma once

#include <utility>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace game {

class PlayerAll;
class PlayerWeaponObj;

// How the stage is set for one screen.
struct RoleParameter {
  void Describe(Fields& fields);

  RoleViewEnum roleViewEnum{};
  Vec2 resolution;  // pixels
  Vec3 localPosition = kZero;
  Vec3 localRotation = kZero;
  float fov = 30;
  float BlurAmount = 1;
  float Focus = 0;
  float Aperture = 1;
};

// The stage on which the character page and the loadout screen show a character.
class RoleCamera final : public Component {
 public:
  void Describe(Fields& fields) override;

  // A new texture in place of the last one; none for a view that the stage has no setting for.
  TexturePtr ShowRoleView(RoleViewEnum view);
  // The character in use makes its entrance, with the weapon that suits the view.
  void ShowRoleInUse(RoleViewEnum view);
  void UpdateAngle();
  void SetBlackRole();
  void ResetRole();

  Ref<PlayerAll> playerAll;
  Ref<game::PlayerWeaponObj> PlayerWeaponObj;
  Ref<Object> audience;  // the screen that shows the stage; nothing is drawn while it is hidden

 private:
  void Update() override;
  void RecordMaterials();
  void Turn(float yaw);

  Ref<Camera> roleCamera;
  Ref<Object> role;
  std::vector<RoleParameter> roleParameters;
  Material blackMat;
  float horizontal = 0;  // degrees of yaw
  std::vector<std::pair<Ref<MeshRenderer>, std::vector<Material>>> skinnedMesheDict;
};

}  // namespace game
