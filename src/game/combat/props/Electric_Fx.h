#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

class ZombieEvent;

// The pooled field that an electric charge leaves: it shocks the zombies in it at intervals.
class Electric_Fx final : public Component {
 public:
  void Describe(Fields& fields) override { fields("radius", radius); }

  void LaunchElectric(float duration, float interval);

 private:
  void OnEnable() override { _launch = false; }
  void Update() override;

  std::vector<Ref<ZombieEvent>> PartsInReach() const;
  void Shock() const;
  void Expire();

  float radius = 2;
  bool _launch = false;
  float _duration = 0;  // seconds left
  float _interval = 0;
  float _timer = 0;
  int damage = 0;
};

}  // namespace game
