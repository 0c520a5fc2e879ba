#pragma once

#include "game/combat/props/ThrownProp.h"

namespace game {

// The charge that leaves an electric field where it lands.
class Electric final : public ThrownProp {
 public:
  Electric() : ThrownProp({.type = PropType::Electric, .farthestSeconds = 1.8F, .flownShare = 1}) {}

 private:
  void Land(bool struck) override;
};

}  // namespace game
