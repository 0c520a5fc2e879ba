/*
 * Reads keyframes and samples them in two steps. Find bends the time by the pace of the whole
 * curve, searches for the next key and eases the share of the way to it; At turns that spot into a
 * value, by a straight mix or a spline. Both take the first and last key unchecked, so a curve
 * must have at least one.
 */
#include "engine/anim/Curve.h"

#include "engine/core/Fields.h"

namespace engine {
namespace {

Vec4 ReadKeyValue(const Value& value) {
  if (value.IsBool()) return Vec4(value.Bool() ? 1 : 0);
  if (value.IsText()) {
    const auto color = ReadAs<Color>(value);
    return {color.r, color.g, color.b, color.a};
  }
  if (!value.IsList()) return Vec4(ReadAs<float>(value));
  const auto numbers = ReadAs<std::vector<float>>(value);
  if (numbers.size() < 2 || numbers.size() > 4) value.Reject("2 to 4 numbers are expected");
  // Numbers left out come from this default: [2, 3] reads as (2, 3, 0, 1).
  Vec4 vector(0, 0, 0, 1);
  std::ranges::copy(numbers, &vector[0]);
  return vector;
}

Curve::Keyframe ReadKeyframe(const Value& key) {
  const auto items = key.Items();
  if (items.size() != 2 && items.size() != 3) key.Reject("[time, value] or [time, value, ease] is expected");
  // A flag jumps at its key unless an ease is written, while other values move evenly.
  const Ease plain = items[1].IsBool() ? Ease::Step : Ease::Linear;
  return {ReadAs<float>(items[0]), ReadKeyValue(items[1]), items.size() == 3 ? ReadAs<Ease>(items[2]) : plain};
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys, bool smooth, Ease pace) : keys(std::move(keys)), smooth(smooth), pace(pace) {}

Curve::Spot Curve::Find(float time) const {
  if (pace != Ease::Linear) time = Paced(time);
  // The first key strictly later than `time`, so a time right on a key starts from that key, and
  // the division below never meets a zero span. With keys at 0, 1 and 3, time 2 gives `to` 2 and
  // `t` 0.5.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  const Spot spot{std::size_t(to - keys.begin())};
  if (to == keys.begin() || to == keys.end()) return spot;
  const Keyframe& from = to[-1];
  const float t = (time - from.time) / (to->time - from.time);
  return {spot.to, to->ease != Ease::Linear ? Eased(to->ease, t) : t};
}

Vec4 Curve::At(Spot spot) const {
  if (spot.to == 0) return keys.front().value;
  if (spot.to == keys.size()) return keys.back().value;
  const Keyframe& from = keys[spot.to - 1];
  return smooth ? Spline(spot.to, spot.t) : glm::mix(from.value, keys[spot.to].value, spot.t);
}

bool Curve::HasTimingOf(const Curve& other) const {
  const auto timing = [](const Keyframe& key) { return std::pair(key.time, key.ease); };
  return pace == other.pace && std::ranges::equal(keys, other.keys, {}, timing, timing);
}

float Curve::Paced(float time) const {
  const float start = keys.front().time;
  const float span = End() - start;
  // Keys that share a single time leave no span to divide by, so the time passes unchanged.
  return span > 0 ? start + span * Eased(pace, (time - start) / span) : time;
}

// Change per second between the two neighbours of a key. At either end the key stands in for the
// neighbour it lacks, which leaves the slope of the one stretch there.
Vec4 Curve::Slope(std::size_t key) const {
  const Keyframe& before = keys[key > 0 ? key - 1 : 0];
  const Keyframe& after = keys[std::min(key + 1, keys.size() - 1)];
  return (after.value - before.value) / (after.time - before.time);
}

// Hermite's cubic.
Vec4 Curve::Spline(std::size_t to, float t) const {
  const float span = keys[to].time - keys[to - 1].time;
  // The factor t * (1 - t) is zero at both ends, so the curve still meets its keys exactly.
  const Vec4 swing = (Slope(to - 1) * (1 - t) - Slope(to) * t) * (span * t * (1 - t));
  return glm::mix(keys[to - 1].value, keys[to].value, t * t * (3 - 2 * t)) + swing;
}

std::vector<Curve::Keyframe> ReadKeyframes(const Value& list) {
  std::vector<Curve::Keyframe> keys;
  for (const Value& key : list.Items()) keys.push_back(ReadKeyframe(key));
  if (keys.empty()) list.Reject("at least one key is expected");
  if (!std::ranges::is_sorted(keys, {}, &Curve::Keyframe::time)) list.Reject("the keys are not in order of time");
  return keys;
}

void Read(const Value& value, Curve& out) {
  out = value.IsList() ? Curve(ReadKeyframes(value)) : Curve(ReadKeyValue(value));
}

}  // namespace engine
