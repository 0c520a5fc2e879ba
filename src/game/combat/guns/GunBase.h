#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

class Player;
class PlayerMotionControl;

// A gun that the player carries. It sits on the player's body, which hands it the events of the gun in hand.
class GunBase : public Component {
 public:
  virtual void OpenAim() {}
  virtual void CloseAim() {}
  virtual void Fire() {}
  // On a press of the fire button.
  virtual void OpenAimAnimator() {}
  // After each shot, and without a bullet from the reload button.
  virtual void UpdateClip(bool hasBullet, bool clickReloadBtn) = 0;

 protected:
  Player& Holder() const;
  PlayerMotionControl& Motion() const;
  // The parts of raising and lowering the sight that all guns share.
  void ZoomIn();
  void ZoomOut();
};

// The first step of putting a new clip into any gun.
void AnnounceReload();

}  // namespace game
