#pragma once

#include <optional>
#include <string>

#include "clips/Motion.h"
#include "kit/Model.h"

namespace forge {

struct ClipEvent {
  std::string name;
  float time = 0;  // seconds
};

struct Clip {
  std::string name;
  Motion motion;
  std::vector<ClipEvent> events;
  bool loop = false;
  // For a layer that plays at half weight over this pose: the clip is overdone so that the mixture is the motion.
  std::optional<Pose> halvedOver;
};

using Clips = std::vector<Clip>;

inline Clip Once(std::string name, Motion motion, std::vector<ClipEvent> events = {}) {
  return {std::move(name), std::move(motion), std::move(events)};
}

inline Clip Loop(std::string name, Motion motion, std::vector<ClipEvent> events = {}) {
  return {std::move(name), std::move(motion), std::move(events), true};
}

// Fails when a hand cannot reach its place on the weapon.
Animation Bake(const Clip& clip);

}  // namespace forge
