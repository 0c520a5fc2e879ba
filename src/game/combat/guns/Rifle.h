#pragma once

#include "game/combat/guns/MagazineGun.h"

namespace game {

// Every automatic weapon of the rifle slots. BulletMgr fires it while the button is held.
class Rifle final : public MagazineGun {
 public:
  void OpenAim() override;
  void CloseAim() override;
  void UpdateClip(bool hasBullet, bool clickReloadBtn) override;
  void RifleFire();

 private:
  void OnRefilled() override;
  void OnReadyToAim() override;
};

}  // namespace game
