#pragma once

#include "game/combat/props/ThrownProp.h"

namespace game {

// Drops out of its arc just short of the target, or bounces off what it touches, and explodes a moment later.
class Grenade final : public ThrownProp {
 public:
  Grenade() : ThrownProp({.type = PropType::Grenade, .farthestSeconds = 2.3F, .flownShare = 0.9F}) {}

 private:
  void OnEnable() override;
  void Land(bool struck) override;
  Sequence BurnFuse();
};

}  // namespace game
