#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// Switches its children on only near where a level is played.
class Culling final : public Component {
 public:
  void Describe(Fields& fields) override { fields("HightDistance", HightDistance)("LowDistance", LowDistance); }

  void InitLevel(Vec3 position);
  void ShowAll();

 private:
  void OnCreate() override { childCount = Owner().ChildCount(); }

  float HightDistance = 100;  // metres, at high quality
  float LowDistance = 100;
  int childCount = 0;
};

}  // namespace game
