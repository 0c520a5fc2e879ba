#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"

namespace engine {

class Fields;

// What a track drives, named from the object that plays it.
struct Channel {
  std::string path;
  std::string property;
  bool bone = false;  // of a skeletal clip: a rotation is a quaternion, and a figure may lack the bone

  auto operator<=>(const Channel&) const = default;
};

struct Track {
  void Describe(Fields& fields);

  Channel channel;
  Curve curve;
  bool relative = false;
};

struct ClipEvent {
  void Describe(Fields& fields);

  float time = 0;
  std::string name;
};

struct Clip {
  void Describe(Fields& fields);

  float length = 0;  // seconds, above 0 once it has been read
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;  // in order of time
  bool oneTiming = false;         // all its tracks have keys at the same times, as a baked clip does
};

using ClipPtr = std::shared_ptr<const Clip>;
using ClipSet = std::map<std::string, ClipPtr, std::less<>>;

void Read(const Value& value, ClipPtr& out);

// All clips of a list of files of Clips/, which are .json or .glb and are read once. The first of a name wins.
ClipSet ReadClipFiles(const Value& list);

}  // namespace engine
