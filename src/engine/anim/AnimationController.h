#pragma once

#include <optional>
#include <span>

#include "engine/anim/Clip.h"

// A controller as it is played, shared by all who play it. The format is described in docs/animation.md.
namespace engine {

// The values of a controller's parameters, in its order. A flag is 0 or 1.
using Parameters = std::span<float>;

struct AnimationParameter {
  enum class Kind { Number, Flag, Trigger };

  std::string name;
  Kind kind = Kind::Number;
  float initial = 0;
};

struct AnimationTransition {
  enum class Test { Equal, Above, Below };

  struct Condition {
    int parameter = 0;
    Test test = Test::Equal;
    float value = 0;
    bool trigger = false;
  };

  bool Holds(Parameters parameters) const;
  void UseTriggers(Parameters parameters) const;

  int to = 0;
  std::optional<float> exitTime;  // normalised
  float duration = 0;             // seconds
  std::vector<Condition> conditions;
};

struct AnimationState {
  struct Point {
    float at = 0;
    ClipPtr clip;
    std::vector<int> channels;  // of the controller, one for each track
  };

  // How much of one of its points is seen.
  float Share(std::size_t point, Parameters parameters) const;
  // The clip with the largest share; none in an empty state.
  const Clip* Lead(Parameters parameters) const;
  // Normalised time a second.
  double Rate(Parameters parameters) const;

  std::string name;
  std::vector<Point> points;  // ascending; several only in a blend
  std::optional<int> blend;
  float speed = 1;
  std::optional<int> speedParameter;
  std::vector<AnimationTransition> transitions;
};

struct AnimationLayer {
  const AnimationState* Find(std::string_view state) const;
  const AnimationState* Default() const { return initial ? &states[*initial] : nullptr; }

  std::vector<AnimationState> states;
  std::optional<int> initial;
  std::vector<AnimationTransition> anyState;
  float weight = 1;
  std::vector<std::string> mask;  // empty: every bone
};

struct AnimationController {
  std::optional<int> FindParameter(std::string_view name) const;
  AnimationState::Point AddPoint(float at, ClipPtr clip);
  // Each under its clip's name, unless the layer has a state of that name.
  void AddStateForEachClip(AnimationLayer& layer);

  ClipSet clips;
  std::vector<AnimationParameter> parameters;
  std::vector<AnimationLayer> layers;
  std::map<Channel, int> channels;  // all that its states drive, numbered
};

using ControllerPtr = std::shared_ptr<const AnimationController>;

// "Zombie" is Controllers/Zombie.json. Each is read once.
ControllerPtr LoadController(const std::string& name);
// By name, or written in place.
void Read(const Value& value, ControllerPtr& out);
// Reads the controllers, with their clips, that the animators of a resolved tree name, so that the first copy made
// later does not parse a file of clips in the middle of a frame.
void LoadControllersOf(const Value& tree);

}  // namespace engine
