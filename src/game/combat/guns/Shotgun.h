#pragma once

#include "game/combat/guns/GunBase.h"

namespace game {

// One blast of pellets a press; loaded shell by shell.
class Shotgun final : public GunBase {
 public:
  void OpenAim() override;
  void CloseAim() override;
  void UpdateClip(bool hasBullet, bool clickReloadBtn) override;
  // Only raises the sight while that is down.
  void ShotgunFire();
  bool RuningAnimatorName(std::string_view animatorName) const;

  bool clickFireBtn = false;  // ends the reload after the next shell
  float fireRate = 0.5F;      // seconds between blasts
  Ref<Object> shellPoint;

 private:
  void Update() override;
  void OnClipEvent(std::string_view name) override;
  void Blast();
  void SetWeighEvent();
  void ShotgunPullboltEndEvent();
  void ShotgunReloadEvent();

  float fireTime = 0;  // seconds until the next blast may leave
};

// Scatters the direction of its object once.
class ShotgunFirePoint final : public Component {
  void Start() override;
};

}  // namespace game
