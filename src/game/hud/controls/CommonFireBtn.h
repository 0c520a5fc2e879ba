#pragma once

#include "game/foundation/Singleton.h"

namespace game {

// The fire button, which the left Alt key presses too.
class CommonFireBtn final : public Singleton<CommonFireBtn> {
 public:
  void Press();
  void Release();
  // What a press and a release do, without touching `fireDown`.
  void FireDownEvent();
  void FireUpEvent();

  bool fireDown = false;  // automatic weapons fire while it is set

 private:
  void OnBecameInstance() override;
  void Update() override;
  void OnDisable() override { fireDown = false; }  // hidden, it would never hear of the release
};

}  // namespace game
