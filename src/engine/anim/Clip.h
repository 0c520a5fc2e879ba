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
  bool anyRelative = false;       // so that a pose need not look at each track to learn that none is
  // Where they do and none is smooth, the values of all tracks, key by key: a pose then reads two rows that lie side by
  // side, and not a key in a place of its own for each track. Only the first track's curve keeps its keys then, for
  // their times; the others keep their first.
  std::vector<Vec4> rows;
  std::string file;  // as "Clips/Hud.json: headshoot", for a clip of a file that several objects share

  // The two rows that a spot of the first track's curve lies between, and how far along from the first it is.
  struct Between {
    const Vec4* from = nullptr;
    const Vec4* to = nullptr;
    float t = 0;

    Vec4 At(std::size_t track) const { return glm::mix(from[track], to[track], t); }
  };
  Between RowsAt(Curve::Spot spot) const;
};

using ClipPtr = std::shared_ptr<const Clip>;
using ClipSet = std::map<std::string, ClipPtr, std::less<>>;

void Read(const Value& value, ClipPtr& out);

// All clips of a list of files of Clips/, which are .json or .glb and are read once. The first of a name wins.
ClipSet ReadClipFiles(const Value& list);

}  // namespace engine
