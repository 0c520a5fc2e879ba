#pragma once

#include "engine/anim/AnimationPlayer.h"

namespace engine {

// A state machine of clips. A request takes effect at the next evaluation; unknown states, layers and parameters are
// ignored, so that the same code serves any controller.
class Animator final : public AnimationPlayer {
 public:
  void Describe(Fields& fields) override;

  // Starts over in the default states; none stops all animation. Numbers that have been set keep their values.
  void SetController(ControllerPtr controller);
  const ControllerPtr& Controller() const { return controller; }

  // On the first layer that has the state. If that is still playing, it goes on undisturbed.
  void Play(std::string_view state);
  // From that normalised time, whatever is playing.
  void PlayFrom(std::string_view state, float time = 0, int layer = 0);
  // Also from a state to its own start, unless it loops or is already fading in.
  void CrossFade(std::string_view state, float seconds, int layer = 0);

  bool HasState(std::string_view state, int layer = 0) const { return FindState(state, layer) != nullptr; }
  // During a cross-fade it is still the old one. Empty when there is none.
  std::string_view State(int layer = 0) const;
  bool IsIn(std::string_view state, int layer = 0) const { return State(layer) == state; }
  // Normalised: 1 at the clip's end, and growing on from there.
  float StateTime(int layer = 0) const { return HasLayer(layer) ? layers[layer].Time() : 0; }

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
  void SetBool(std::string_view name, bool value) { SetParameter(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetTrigger(std::string_view name) { SetBool(name, true); }

  void SetLayerWeight(int layer, float weight);
  float LayerWeight(int layer) const { return HasLayer(layer) ? layers[layer].weight : 0; }

 private:
  bool HasLayer(int layer) const { return layer >= 0 && layer < int(layers.size()); }
  const AnimationState* FindState(std::string_view state, int layer) const;
  void SetParameter(std::string_view name, float value);

  std::map<std::string, float, std::less<>> numbers;
};

}  // namespace engine
