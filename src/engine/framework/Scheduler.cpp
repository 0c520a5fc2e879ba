/*
 * Runs delays and interpolations from one list that is gone through once a frame. The list owns
 * the actions and the handles only watch them, so a handle outlives its action without harm. An
 * action works out its value from the time since its start, not by adding up steps.
 */
#include "engine/framework/Scheduler.h"

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame times that add up to the duration must not fall short of it by a rounding error.
constexpr double kSlack = 1e-5;

}  // namespace

struct ActionHandle::Action {
  std::optional<Lifetime::Watch> owner;
  float from, to, seconds;
  std::function<void(float)> step;
  Scheduler::Done done;
  double start = Time::Now();
  std::int64_t startFrame = Time::Frame();
  bool ended = false;

  bool IsOver() const { return ended || (owner && owner->expired()); }

  void Advance() {
    if (IsOver() || Time::Frame() == startFrame) return;
    const double elapsed = Time::Now() - start;
    // A duration of zero is over on the first advance, which also keeps the division below from
    // dividing by zero.
    const bool last = elapsed + kSlack >= seconds;
    if (step) step(last ? to : std::lerp(from, to, float(elapsed / seconds)));
    // If the step has just stopped this action, the exchange finds it ended already and `done` is
    // not called.
    if (last && !std::exchange(ended, true) && done) done();
  }
};

bool ActionHandle::IsRunning() const {
  const auto running = action.lock();
  return running && !running->IsOver();
}

void ActionHandle::Stop() const {
  if (const auto running = action.lock()) running->ended = true;
}

ActionHandle Scheduler::Delay(const Lifetime* owner, float seconds, Done done) {
  return Interpolate(owner, 0, 1, seconds, nullptr, std::move(done));
}

ActionHandle Scheduler::Interpolate(const Lifetime* owner, float from, float to, float seconds,
                                    std::function<void(float)> step, Done done) {
  using Action = ActionHandle::Action;
  // No owner gives an empty optional, which never counts as expired.
  const auto life = owner != nullptr ? std::optional(owner->Watched()) : std::nullopt;
  ActionHandle handle;
  handle.action = Get().actions.emplace_back(
      std::make_shared<Action>(Action{life, from, to, seconds, std::move(step), std::move(done)}));
  return handle;
}

void Scheduler::Update() {
  Guarded(everyFrame);
  // Goes through a copy, because a callback may start an action and so move the list; the new one
  // has its first turn next frame.
  for (const auto& action : std::vector(actions)) {
    // An action whose turn failed is ended, or it would fail again every frame.
    if (!Guarded([&] { action->Advance(); })) action->ended = true;
  }
  std::erase_if(actions, [](const auto& action) { return action->IsOver(); });
}

}  // namespace engine
