/*
 * Drives coroutines frame by frame. A co_await leaves a Wait or an inner Sequence in the promise,
 * and Sequence::Step resumes the coroutine once that is over. SequenceRunner steps its runs and
 * hands their exceptions to onError.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame times are floats: ten frames of 0.1 s must do for a wait of one second.
constexpr double kRounding = 1e-5;

}  // namespace

Wait::Wait(float seconds, std::function<bool()> condition)
    : frame(Time::Frame()), time(Time::Now() + seconds - kRounding), condition(std::move(condition)) {}

// The frame test makes even Seconds(0) last until a later frame. The condition is asked only once
// the time is up.
bool Wait::IsOver() const { return Time::Frame() > frame && Time::Now() >= time && (!condition || condition()); }

Sequence::~Sequence() {
  // Empty after a move, when the new owner destroys the coroutine.
  if (frame) frame.destroy();
}

bool Sequence::Step() {
  promise_type& state = frame.promise();
  // When the inner sequence ends, the outer one goes on within the same step.
  if (state.inner ? state.inner->Step() : !state.wait.IsOver()) return true;
  state.inner.reset();
  frame.resume();
  if (state.error) std::rethrow_exception(state.error);
  return !frame.done();
}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(const Wait& next) {
  wait = next;
  return {};
}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(Sequence&& next) {
  // The first step runs at once; a sequence that ends without waiting does not pause the outer
  // one.
  if (!next.Step()) return {{}, true};
  inner = std::make_unique<Sequence>(std::move(next));
  return {};
}

bool SequenceHandle::IsRunning() const {
  const auto live = run.lock();
  return live && !live->ended;
}

void SequenceHandle::Stop() const {
  if (const auto live = run.lock()) live->ended = true;
}

SequenceHandle SequenceRunner::Add(Sequence sequence, OnError onError) {
  // Allocated singly, so a Run stays put when its own step adds to `runs`.
  runs.push_back(std::make_shared<SequenceHandle::Run>(SequenceHandle::Run{std::move(sequence), std::move(onError)}));
  SequenceHandle handle;
  handle.run = runs.back();
  return handle;
}

void SequenceRunner::Resume() {
  // By index, as a step may start further sequences.
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
    if (!runs[i]->ended) Step(*runs[i]);
  }
  // Erased only after the loop, as a step may stop other runs and the indices must hold.
  std::erase_if(runs, [](const auto& run) { return run->ended; });
}

void SequenceRunner::Step(SequenceHandle::Run& run) {
  try {
    if (!run.sequence.Step()) run.ended = true;
  } catch (const std::exception& error) {
    run.ended = true;
    run.onError(error);
  }
}

}  // namespace engine
