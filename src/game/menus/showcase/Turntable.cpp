/*
 * Keeps a model's angles in step with Vertical and Horizontal, and eases them back after a drag.
 */
#include "game/menus/showcase/Turntable.h"

#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float kPauseBeforeReturn = 0.5F;
constexpr float kReturnSeconds = 1;

}  // namespace

void Turntable::SetAngles(float vertical, float horizontal) {
  Vertical = vertical;
  Horizontal = horizontal;
  if (resultObj) resultObj->SetLocalEuler({Vertical, Horizontal, 0});
}

Sequence Turntable::ReturnTo(float horizontal) {
  co_await Seconds(kPauseBeforeReturn);
  // Read after the pause, so the return starts from the pose of that moment. Halfway from yaw 50
  // to 110 it shows 80.
  const float fromVertical = Vertical;
  const float fromHorizontal = Horizontal;
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t = std::min(t + Time::Delta() / kReturnSeconds, 1.0F);
    SetAngles(Lerp(fromVertical, 0.0F, t), Lerp(fromHorizontal, horizontal, t));
  }
  Delay = false;
}

}  // namespace game
