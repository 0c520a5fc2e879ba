#pragma once

#include <map>
#include <string>

#include "engine/assets/Texture.h"
#include "game/menus/showcase/Turntable.h"

namespace engine {
class Camera;
}

namespace game {

class Rot;

// Draws a weapon or prop of Weaponsshow/ for whichever panel asked last. Left alone, the model spins.
class WeaponCamera final : public Turntable {
 public:
  void Describe(Fields& fields) override { fields("weaponPoint", weaponPoint)("RotSpeed", RotSpeed); }

  // With an empty `skinID` the model keeps the skin that it last had.
  void InitWeapon(Ref<game::Rot> rot, const std::string& resName, const std::string& skinID, bool rotation);
  void ChangeSkin(const std::string& skinID);
  void StartDragMethod() { returning.Stop(); }
  void EndDragMethod();

 private:
  void OnCreate() override;
  void Update() override;
  void Spin();
  Sequence ResetEuler();

  Ref<Object> weaponPoint;
  Ref<Camera> camera;
  std::map<std::string, Ref<Object>> GunDic;
  Ref<game::Rot> Rot;
  TexturePtr rt;
  float delayTime = 1;  // seconds until it spins
  bool hasRotation = false;
  SequenceHandle returning;
};

}  // namespace game
