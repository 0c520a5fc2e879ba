#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace engine {

// Names a delay, interpolation or tween. An empty or ended one may be stopped too.
class ActionHandle {
 public:
  bool IsRunning() const;
  // Leaves things as they are, and does not call back.
  void Stop() const;

 private:
  friend class Scheduler;
  struct Action;

  std::weak_ptr<Action> action;
};

// Timed actions on the clock of play. Unlike a sequence, one goes on while its owner is inactive and ends only with the
// owner's destruction. None calls back before the frame after it was started.
class Scheduler : public Service<Scheduler> {
 public:
  using Done = std::function<void()>;

  static ActionHandle Delay(const Lifetime* owner, float seconds, Done done);
  // Calls `step` every frame with the value reached, the last time with exactly `to`.
  static ActionHandle Interpolate(const Lifetime* owner, float from, float to, float seconds,
                                  std::function<void(float)> step, Done done = nullptr);

  // Raised once a frame. It may also be raised by hand, and cleared.
  static Signal<>& EveryFrame() { return Get().everyFrame; }

  void Update();

 private:
  Signal<> everyFrame;
  std::vector<std::shared_ptr<ActionHandle::Action>> actions;
};

}  // namespace engine
