#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// The pooled field that an electric charge leaves: it shocks the zombies in it at intervals.
class Electric_Fx final : public Component {
 public:
  void Describe(Fields& fields) override { fields("radius", radius); }

  void LaunchElectric(float duration, float interval);

 private:
  void OnEnable() override { _launch = false; }
  void Update() override;

  void Shock() const;
  void Expire();

  float radius = 2;
  bool _launch = false;
  float _duration = 0;  // seconds left
  float _interval = 0;
  float _timer = 0;
  float emission = 0;  // seconds for which the particles flow, before they die down
  int damage = 0;
};

}  // namespace game
