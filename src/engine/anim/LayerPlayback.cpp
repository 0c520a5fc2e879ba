/*
 * Moves one layer through its states in normalised time, where 1 is the length of the lead clip.
 * TakeRequest begins the default state or the one asked for; Advance then goes as far as the next
 * event and returns the seconds left, so that the caller can act on the event before spending the
 * rest. Runs lie oldest first: the newest decides on transitions, and Pass drops those that a
 * finished fade has covered.
 */
#include "engine/anim/LayerPlayback.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

using Run = LayerPlayback::Run;

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kTolerance = 1e-6;  // of normalised time
// Transitions that lead round in a circle without taking any time must not hang the frame.
constexpr int kMostTransitionsAtOnce = 8;

bool Loops(const Run& run) { return run.lead && run.lead->loop; }

// `nextEvent` counts on through the loops. With events at 0.5 and 1.5 seconds in a looping clip of
// 2 seconds, number 3 is the second event of the second loop, at 1 + 0.75 = 1.75.
double NextEventTime(const Run& run) {
  const int count = run.lead ? int(run.lead->events.size()) : 0;
  if (count == 0 || (run.nextEvent >= count && !Loops(run))) return kNever;
  const int loops = run.nextEvent / count;
  return loops + double(run.lead->events[run.nextEvent % count].time) / run.lead->length;
}

double SecondsUntil(const Run& run, double time, Parameters parameters) {
  if (time <= run.time + kTolerance) return 0;
  const double rate = run.state->Rate(parameters);
  return rate > 0 ? (time - run.time) / rate : kNever;
}

// A looping state can be left at that point of any of its loops.
double NextExitTime(const Run& run, double exitTime) {
  if (!Loops(run) || exitTime > 1) return exitTime;
  // With an exit time of 0.5, a run at 2.7 leaves at 3.5. The tolerance lets a run that stands
  // right at 2.5 leave there and not a loop later.
  return exitTime + std::max(0.0, std::ceil(run.time - exitTime - kTolerance));
}

}  // namespace

void LayerPlayback::Rewind() {
  runs.clear();
  pending.reset();
}

void LayerPlayback::TakeRequest(Parameters parameters) {
  const auto request = std::exchange(pending, std::nullopt);
  // A request without a fade clears the runs anyway, but one with a fade needs the default state
  // to fade from.
  const bool replacesDefault = request && request->fadeSeconds <= 0;
  if (runs.empty() && layer->Default() && !replacesDefault) Begin(*layer->Default(), 0, 0, parameters);
  if (request && !IsPlaying(*request)) {
    Begin(*request->state, request->time.value_or(0), request->fadeSeconds, parameters);
  }
}

bool LayerPlayback::IsPlaying(const Request& request) const {
  if (request.time || runs.empty() || runs.back().state != request.state) return false;
  const Run& run = runs.back();
  const bool fadingIn = runs.size() > 1;
  // A run that has ended no longer answers a request, unless it is still fading in and the request
  // has a fade too.
  if (request.fadeSeconds > 0) return fadingIn || Loops(run);
  return !fadingIn && (Loops(run) || run.time < 1);
}

bool LayerPlayback::IsStill() const {
  if (pending || runs.size() > 1) return false;
  return runs.empty() || !runs[0].lead || (!Loops(runs[0]) && runs[0].time >= 1);
}

void LayerPlayback::Begin(const AnimationState& state, float time, float fadeSeconds, Parameters parameters) {
  if (fadeSeconds <= 0) runs.clear();
  // The first run has nothing to fade over and starts at full share, so Pass never divides by a
  // fade of zero seconds. Events before the starting time are then skipped, but one right at it is
  // still due.
  Run run{&state, state.Lead(parameters), time, 0, runs.empty() ? 1.0F : 0.0F, fadeSeconds};
  while (NextEventTime(run) < time - kTolerance) ++run.nextEvent;
  runs.push_back(run);
}

float LayerPlayback::Advance(float seconds, Parameters parameters, std::vector<std::string>& due) {
  if (runs.empty()) return 0;
  for (int taken = 0; taken < kMostTransitionsAtOnce; ++taken) {
    double step = seconds;
    // The nearest event of any run, even one fading out, limits the step, and an exit is sought
    // only within it.
    for (const Run& run : runs) step = std::min(step, SecondsUntil(run, NextEventTime(run), parameters));
    const Exit exit = NextExit(step, parameters);
    if (exit.transition) step = exit.seconds;
    Pass(step, parameters, due);
    seconds -= float(step);
    // What an event sets decides on a transition at the same instant, so that one waits for the next call.
    if (!due.empty() || !exit.transition) return seconds;
    exit.transition->UseTriggers(parameters);
    Begin(layer->states[exit.transition->to], 0, exit.transition->duration, parameters);
  }
  // Dropping the rest of the time ends the circle for this call.
  return 0;
}

LayerPlayback::Exit LayerPlayback::NextExit(double within, Parameters parameters) const {
  const Run& run = runs.back();
  Exit first;
  const auto consider = [&](const AnimationTransition& transition) {
    if (!transition.Holds(parameters)) return;
    const double seconds =
        transition.exitTime ? SecondsUntil(run, NextExitTime(run, *transition.exitTime), parameters) : 0;
    // Of transitions due at the same moment the first one considered wins, so those from any state
    // go before the state's own.
    if (seconds <= within && (!first.transition || seconds < first.seconds)) first = {&transition, seconds};
  };
  for (const auto& transition : layer->anyState) {
    // A transition from any state into the current one would begin it again for as long as its
    // conditions hold.
    if (&layer->states[transition.to] != run.state) consider(transition);
  }
  for (const auto& transition : run.state->transitions) consider(transition);
  return first;
}

void LayerPlayback::Pass(double seconds, Parameters parameters, std::vector<std::string>& due) {
  auto oldestHeard = runs.begin();
  for (auto run = runs.begin(); run != runs.end(); ++run) {
    const double rate = run->state->Rate(parameters);
    run->time += seconds * rate;
    for (; rate > 0 && NextEventTime(*run) <= run->time + kTolerance; ++run->nextEvent) {
      due.push_back(run->lead->events[run->nextEvent % run->lead->events.size()].name);
    }
    if (run->fade < 1) run->fade = std::min(1.0F, run->fade + float(seconds) / run->fadeSeconds);
    // A run at full share hides those before it, so the last such run becomes the oldest one kept.
    if (run->fade == 1) oldestHeard = run;
  }
  runs.erase(runs.begin(), oldestHeard);
}

}  // namespace engine
