#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// The marker on the screen that follows a weak point. It returns to its pool when that is gone.
class Foible final : public Component {
 public:
  static Ref<Foible> Show(Ref<Object> point);

  void Init(Ref<Object> point) { foiblePoint = point; }

  Ref<Object> foiblePoint;

 private:
  void Update() override;
};

}  // namespace game
