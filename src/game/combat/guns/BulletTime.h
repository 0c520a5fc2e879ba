#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
struct Contact;
}

namespace game {

// The kill camera: while the level stands still, it circles a slow bullet on its way to the crosshair.
class BulletTime final : public Component {
 public:
  void Describe(Fields& fields) override;
  void DestroyMethod();

  std::optional<Vec3> target;  // where the shot struck; without one, the point under the crosshair
  Ref<Object> Cam;
  Signal<> DieEvent;  // at the end of the flight

 private:
  void Start() override;
  void Update() override;
  void MoveCamera();
  void Touch(const Contact& contact);
  // Gives view and interface back without a hit.
  void Abandon();

  Ref<Object> Bullet;
  Vec3 Angle = kZero;      // of the camera
  float toTargetTime = 4;  // seconds
  float rotAngle = 360;    // how far round the camera goes in that time
  Vec3 dir = kZero;
  float speed = 0;
  float timer = 0;
  bool isDestory = false;
};

}  // namespace game
