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

inline constexpr float kSightKick = 11;  // how far an automatic shot spreads the crosshair

// The first step of putting a new clip into any gun.
void AnnounceReload();

// What an automatic gun's timer keeps after a shot: the part of this frame by which the shot was late, so that the rate
// of fire does not depend on the frame rate.
float TimeOverdue(float timer, float interval);

// Points the object up to so many degrees away from its parent's forward axis, both sideways and vertically.
void Scatter(Object& object, float degrees);

}  // namespace game
