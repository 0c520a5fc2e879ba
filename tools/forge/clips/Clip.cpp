/*
 * Samples a clip's motion at even steps, solves a rig for each sample and stores the bones' local
 * placements as tracks, with the loop flag and events packed into a JSON string. Tracks are
 * created in bone order first, so a bone's index also finds its track. Reach is checked on the
 * motion as posed, before any doubling for a half-weight layer.
 */
#include "clips/Clip.h"

#include <fmt/format.h>

#include "clips/Rig.h"
#include "engine/core/Error.h"

namespace forge {
namespace {

constexpr float kKeysPerSecond = 30;
constexpr int kFewestSteps = 24;
constexpr int kMostSteps = 72;
constexpr float kGripTolerance = 0.015F;  // metres

std::string Extras(const Clip& clip) {
  std::vector<std::string> events;
  for (const ClipEvent& event : clip.events) {
    events.push_back(fmt::format(R"({{"time": {}, "name": "{}"}})", event.time, event.name));
  }
  return fmt::format(R"({{"loop": {}, "events": [{}]}})", clip.loop, fmt::join(events, ", "));
}

// Goes as far beyond `to` as `to` lies from `from`, so that an even mix with `from` gives `to`:
// from 1 to 1.5 stores 2.
Placement Doubled(const Placement& from, const Placement& to) {
  return {2.0F * to.position - from.position, to.rotation * glm::inverse(from.rotation) * to.rotation};
}

void AddKey(Track& track, Bone bone, float time, const Placement& local) {
  // A quaternion and its negative are the same turn. Keeping the sign nearer the previous key
  // stops interpolation from going the long way round.
  const bool flipped = !track.rotations.empty() && glm::dot(track.rotations.back(), local.rotation) < 0;
  track.times.push_back(time);
  track.rotations.push_back(flipped ? -local.rotation : local.rotation);
  if (bone == Bone::Hips || bone == Bone::RightHold) track.positions.push_back(local.position);
}

}  // namespace

Animation Bake(const Clip& clip) {
  Animation animation{.name = clip.name, .extras = Extras(clip)};
  for (int bone = 0; bone < kBoneCount; ++bone) animation.tracks.push_back({NameOf(Bone(bone))});

  // A 0.2 s clip asks for 6 steps and gets 24; 3.4 s asks for 102 and gets 72. Both ends are
  // stored, so there is one key more than steps.
  const int steps = std::clamp(int(std::lround(clip.motion.seconds * kKeysPerSecond)), kFewestSteps, kMostSteps);
  for (int step = 0; step <= steps; ++step) {
    const float time = clip.motion.seconds * (float(step) / float(steps));
    const Rig rig(clip.motion.at(time));
    if (rig.GripError() > kGripTolerance) {
      Fail("clip {}: at {:.2f} s a hand is {:.3f} m short of the weapon", clip.name, time, rig.GripError());
    }
    for (int index = 0; index < kBoneCount; ++index) {
      const Bone bone{index};
      const Placement local = rig.Local(bone);
      AddKey(animation.tracks[index], bone, time,
             clip.halvedOver ? Doubled(Rig(*clip.halvedOver).Local(bone), local) : local);
    }
  }
  return animation;
}

}  // namespace forge
