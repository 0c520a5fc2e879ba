#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// One alpha, for a clip to drive, that every Transparent below takes over.
class TransparentControl final : public Component {
 public:
  void Describe(Fields& fields) override { fields("TransparentValue", TransparentValue); }

  float TransparentValue = 1;

 private:
  void OnEnable() override { TransparentValue = 0; }
  void OnDisable() override { TransparentValue = 0; }
};

class Transparent final : public Component {
  void Start() override { tc = Owner().FindUpwards<TransparentControl>(); }
  void Update() override;

  Ref<TransparentControl> tc;
};

}  // namespace game
