#pragma once

#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Math.h"

namespace engine {

class Value;

// Up to four numbers that change over time. Before the first key and after the last they hold still.
class Curve {
 public:
  struct Keyframe {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::Linear;  // of the way here from the key before
  };

  Curve() : Curve(Vec4(0)) {}
  explicit Curve(Vec4 constant) : keys{{0, constant}} {}
  // The keys are in order of time. A smooth curve passes through them without corners.
  explicit Curve(std::vector<Keyframe> keys, bool smooth = false, Ease pace = Ease::Linear);

  // Where a time falls among the keys: the key after it, and how far the way there has come.
  struct Spot {
    std::size_t to = 0;
    float t = 0;
  };

  Vec4 At(float time) const { return At(Find(time)); }
  // Curves with the same timing find the same spot for any time, so one search serves them all.
  Spot Find(float time) const;
  Vec4 At(Spot spot) const;
  bool HasTimingOf(const Curve& other) const;
  float End() const { return keys.back().time; }
  bool IsSmooth() const { return smooth; }
  std::size_t KeyCount() const { return keys.size(); }
  Vec4 KeyValue(std::size_t key) const { return keys[key].value; }

 private:
  float Paced(float time) const;
  Vec4 Slope(std::size_t key) const;
  Vec4 Spline(std::size_t to, float t) const;

  std::vector<Keyframe> keys;
  bool smooth = false;
  Ease pace = Ease::Linear;  // shapes time from the first key to the last
};

// From a list of [time, value] or [time, value, ease]. A value is a number, a list of numbers, a colour or a flag.
std::vector<Curve::Keyframe> ReadKeyframes(const Value& list);
// From such a list, or from one value that never changes.
void Read(const Value& value, Curve& out);

}  // namespace engine
