#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// A pooled chest key that a zombie drops. It flies to the key icon of the heads-up display and is credited there.
class Key final : public Component {
 public:
  void Describe(Fields& fields) override { fields("Particle", Particle); }

  void Init(Vec3 position);

 private:
  void Update() override;
  void Arrive();

  Ref<Object> Particle;
  bool isMove = false;
  Vec3 startPos;
  float timer = 0;  // share of the flight
  Vec2 keyViewPos;
};

}  // namespace game
