#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// On each hit box of a zombie or boss: passes hits on to whom it belongs to.
class ZombieEvent final : public Component {
 public:
  void Describe(Fields& fields) override { fields("part", part); }

  void ExecuteHit(int damage, bool hasFlyNum) const { HitEvent(part, damage, hasFlyNum); }
  void ExecuteHit_Electric(int damage) const { Hit_Electric_Event(PlayerPart::Pelvis, damage); }

  PlayerPart part = PlayerPart::Pelvis;
  Signal<PlayerPart, int, bool> HitEvent;
  Signal<PlayerPart, int> Hit_Electric_Event;
};

using HitBoxes = std::vector<Ref<ZombieEvent>>;

// The first hit box of that part, or else the first of all.
Object& GetPartObj(const HitBoxes& boxes, PlayerPart part);

}  // namespace game
