/*
 * Works out what a controller's states show for given parameter values. Share weighs the points of
 * a blend, and Lead and Rate build on it. Transitions test and reset the same span of parameters,
 * by number. AddPoint ties a clip's tracks to the controller's channel numbers.
 */
#include "engine/anim/AnimationController.h"

namespace engine {

bool AnimationTransition::Holds(Parameters parameters) const {
  return std::ranges::all_of(conditions, [&](const Condition& condition) {
    const float value = parameters[condition.parameter];
    if (condition.test == Test::Equal) return value == condition.value;
    return condition.test == Test::Above ? value > condition.value : value < condition.value;
  });
}

void AnimationTransition::UseTriggers(Parameters parameters) const {
  for (const Condition& condition : conditions) {
    if (condition.trigger) parameters[condition.parameter] = 0;
  }
}

float AnimationState::Share(std::size_t point, Parameters parameters) const {
  if (!blend) return 1;
  const float value = parameters[*blend];
  const float at = points[point].at;
  // With points at 0 and 2 and a value of 1.5, the first gets 1 - 1.5 / 2 = 0.25 and the second
  // 0.75. Below the first point, point - 1 wraps round to a huge number, fails the size test and
  // gives that point the full 1.
  const std::size_t neighbour = value < at ? point - 1 : point + 1;
  return neighbour < points.size() ? 1 - Clamp01((value - at) / (points[neighbour].at - at)) : 1;
}

const Clip* AnimationState::Lead(Parameters parameters) const {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i + 1 == points.size() || Share(i, parameters) >= 0.5F) return points[i].clip.get();
  }
  return nullptr;
}

double AnimationState::Rate(Parameters parameters) const {
  double length = points.empty() ? 1 : 0;
  // Clips of 1 and 2 seconds with shares of 0.25 and 0.75 make 1.75 seconds. An empty state counts
  // as one second long, so there is something to divide by.
  for (std::size_t i = 0; i < points.size(); ++i) length += points[i].clip->length * Share(i, parameters);
  return std::max(0.0F, speed * (speedParameter ? parameters[*speedParameter] : 1)) / length;
}

const AnimationState* AnimationLayer::Find(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &AnimationState::name);
  return found == states.end() ? nullptr : &*found;
}

std::optional<int> AnimationController::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &AnimationParameter::name);
  return found == parameters.end() ? std::nullopt : std::optional(int(found - parameters.begin()));
}

AnimationState::Point AnimationController::AddPoint(float at, ClipPtr clip) {
  AnimationState::Point point{at, std::move(clip)};
  for (const Track& track : point.clip->tracks) {
    // A channel met before keeps its number, since emplace leaves an existing entry alone; a new
    // one gets the next, counting from 0.
    point.channels.push_back(channels.emplace(track.channel, int(channels.size())).first->second);
  }
  return point;
}

void AnimationController::AddStateForEachClip(AnimationLayer& layer) {
  for (const auto& [name, clip] : clips) {
    if (!layer.Find(name)) layer.states.push_back({.name = name, .points = {AddPoint(0, clip)}});
  }
}

}  // namespace engine
