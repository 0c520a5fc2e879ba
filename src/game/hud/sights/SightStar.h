#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// The crosshair. Recoil pushes each piece out along its own up axis, and it drifts back.
class SightStar final : public Component {
 public:
  void Describe(Fields& fields) override { fields("SightStarItem", SightStarItem); }

  void SetSprite(const Sprite& sprite);
  void ShowPieces(bool show);
  void Kick(float moveSize);
  float Spread() const { return spread; }  // canvas units

 private:
  void OnCreate() override;
  void Update() override;
  void OnDisable() override;
  void SetSpread(float value);

  std::vector<Ref<Image>> SightStarItem;
  std::vector<Vec3> SightStartPosition;
  float spread = 0;
  float DelayBackTime = 10;  // seconds, over the whole run, for which a pistol's crosshair stays open
};

}  // namespace game
