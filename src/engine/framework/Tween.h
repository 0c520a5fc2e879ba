#pragma once

#include "engine/core/Ease.h"
#include "engine/framework/Scheduler.h"
#include "engine/scene/Object.h"

namespace engine {

struct TweenOptions {
  Ease ease = Ease::Out;
  Scheduler::Done done;
};

// Each takes the object from where it is now to the goal, and ends early only when stopped or with the object.
ActionHandle TweenPosition(Object& object, Vec3 goal, float seconds, TweenOptions options = {});
ActionHandle TweenLocalPosition(Object& object, Vec3 goal, float seconds, TweenOptions options = {});
ActionHandle TweenScale(Object& object, Vec3 goal, float seconds, TweenOptions options = {});

}  // namespace engine
