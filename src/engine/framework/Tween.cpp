/*
 * Moves or scales an object over time by handing the scheduler a step that mixes two vectors. The
 * scheduler runs a plain 0 to 1, and the easing bends that before it is used.
 */
#include "engine/framework/Tween.h"

namespace engine {
namespace {

ActionHandle Tween(Object& object, void (Object::*set)(Vec3), Vec3 start, Vec3 goal, float seconds,
                   TweenOptions options) {
  // The reference to the object holds because the object is also the action's owner: once it is
  // destroyed the step is not called. Start and goal are copies, fixed when the tween begins.
  const auto step = [&object, set, start, goal, ease = options.ease](float t) {
    (object.*set)(glm::mix(start, goal, Eased(ease, t)));
  };
  return Scheduler::Interpolate(&object, 0, 1, seconds, step, std::move(options.done));
}

}  // namespace

ActionHandle TweenPosition(Object& object, Vec3 goal, float seconds, TweenOptions options) {
  return Tween(object, &Object::SetPosition, object.Position(), goal, seconds, std::move(options));
}

ActionHandle TweenLocalPosition(Object& object, Vec3 goal, float seconds, TweenOptions options) {
  return Tween(object, &Object::SetLocalPosition, object.LocalPosition(), goal, seconds, std::move(options));
}

ActionHandle TweenScale(Object& object, Vec3 goal, float seconds, TweenOptions options) {
  return Tween(object, &Object::SetLocalScale, object.LocalScale(), goal, seconds, std::move(options));
}

}  // namespace engine
