#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

class Zombie;

// A pooled coin that leaps out of a chest and flies to the currency bar.
class Gold final : public Component {
 public:
  void Init(Vec3 target);

 private:
  void Update() override;
  Sequence Fly(Vec3 target);

  Vec3 rotDir = kUp;
};

// A pooled coin that flies from a zombie to the corner of the screen.
class GameGold final : public Component {
 public:
  void Describe(Fields& fields) override { fields("Particle", Particle); }
  void Init(Ref<Zombie> zb);

 private:
  void Update() override;

  Ref<Object> Particle;
  Ref<Zombie> zombie;
  Vec3 startPos = kZero;
  float timer = 0;
};

}  // namespace game
