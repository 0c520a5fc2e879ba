#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// The marker on a zombie's weak point, for the canvas in screen pixels. It returns to its pool when that has gone.
class Foible final : public Component {
 public:
  void Init(Ref<Object> point) { foiblePoint = point; }

  Ref<Object> foiblePoint;

 private:
  void Update() override;
};

}  // namespace game
