#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"

namespace engine {

// Where one layer of a controller stands: the state it is in, and those it is fading to.
class LayerPlayback {
 public:
  struct Run {
    const AnimationState* state;
    const Clip* lead;  // the state's clip whose looping and events count; none in an empty state
    double time;       // normalised
    int nextEvent;     // counts on through the loops
    float fade;        // 0..1, over all the runs before it
    float fadeSeconds;
  };

  struct Request {
    const AnimationState* state;
    float fadeSeconds = 0;
    std::optional<float> time;  // without one, a state that is still playing goes on undisturbed
  };

  explicit LayerPlayback(const AnimationLayer& layer) : weight(layer.weight), layer(&layer) {}

  void Ask(const Request& request) { pending = request; }
  bool HasRequest() const { return pending.has_value(); }
  // Goes back to the default state at the next evaluation, unless something has been asked for by then.
  void Rewind();
  void TakeRequest(Parameters parameters);

  // Moves on by `seconds`, but only as far as the next events, which it adds to `due`. Returns the seconds left over.
  float Advance(float seconds, Parameters parameters, std::vector<std::string>& due);

  const AnimationState* Current() const { return runs.empty() ? layer->Default() : runs.front().state; }
  float Time() const { return runs.empty() ? 0 : float(runs.front().time); }
  // Nothing moves until another state begins.
  bool IsStill() const;
  // Oldest first.
  std::span<const Run> Runs() const { return runs; }

  float weight;

 private:
  struct Exit {
    const AnimationTransition* transition = nullptr;
    double seconds = 0;
  };

  void Begin(const AnimationState& state, float time, float fadeSeconds, Parameters parameters);
  bool IsPlaying(const Request& request) const;
  Exit NextExit(double within, Parameters parameters) const;
  void Pass(double seconds, Parameters parameters, std::vector<std::string>& due);

  const AnimationLayer* layer;
  std::vector<Run> runs;
  std::optional<Request> pending;
};

}  // namespace engine
