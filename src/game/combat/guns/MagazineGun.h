#pragma once

#include "game/combat/guns/GunBase.h"

namespace game {

// A gun whose whole clip is changed at once.
class MagazineGun : public GunBase {
 public:
  void OpenAimAnimator() override;

 protected:
  // Shows how far the arms' current state has come. True once it is far enough to count as done.
  bool ShowProgress() const;
  Sequence Reload();
  Sequence AimWhenLoaded();

 private:
  virtual void OnRefilled() = 0;
  // The fire button is still held now that there is a bullet.
  virtual void OnReadyToAim() = 0;
  void Refill(bool wasAiming);
};

}  // namespace game
