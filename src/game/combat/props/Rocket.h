#pragma once

#include "game/combat/props/PropBase.h"

namespace game {

// The launcher and its rocket, which flies straight to where the crosshair was at the shot.
class Rocket final : public PropBase {
 public:
  void Describe(Fields& fields) override;
  void Fire() override;

 private:
  void Update() override;
  void OnDestroy() override;

  void LeaveTube();
  void DropLauncher();
  void Strike();

  Ref<Object> projectile;
  Ref<Object> rocketBody;
  Ref<Object> smoke;  // hangs in the air for a while after the strike
  Vec3 _targetPos;
  float flightTime = 0;
};

}  // namespace game
