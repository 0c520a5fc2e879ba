#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Image;
}

namespace game {

// A pooled life bar that stands in the world and faces the camera.
class Lifebar3d final : public Component {
 public:
  void Describe(Fields& fields) override;
  // An empty bar returns to its pool.
  void SetLifebar(float value);

 private:
  void Update() override;

  Ref<Image> fillValue;
};

}  // namespace game
