#pragma once

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// The living portrait on a first-encounter card.
class ZombieCamera final : public Component {
 public:
  void Describe(Fields& fields) override { fields("Point", Point); }

  // Takes the zombie as its own and leaves it nothing but its animation. `transformInfo` is height, yaw and scale.
  void Init(Ref<Object> zb, Vec3 transformInfo);

  TexturePtr rt;

 private:
  void Update() override;
  Sequence ChangeStance();

  Ref<Object> Point;
  Ref<Object> zombieObj;
  float timer = 100;  // seconds since the last change of stance
  int index = 0;      // changes so far
};

}  // namespace game
