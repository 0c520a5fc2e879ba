/*
 * Turns the object's recent positions into a ribbon. Updates store timed marks while emitting and
 * drop the stale ones; drawing lays the marks out as a curve over age and samples it evenly
 * between the youngest and the oldest age.
 */
#include "engine/fx/TrailRenderer.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// A bullet covers its whole trail in a frame or two, so the curves are sampled by time and not at the marks.
constexpr int kPieces = 12;

}  // namespace

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
  ribbon.Describe(fields);
  fields("seconds", seconds)("emitting", emitting).Check(seconds > 0, "a trail has to last for some time");
}

void TrailRenderer::Update() {
  if (emitting) marks.push_back({Position(), Time::Now() - Time::Delta()});
  while (marks.size() > 1 && marks[1].time < Time::Now() - seconds) marks.erase(marks.begin());
}

void TrailRenderer::OnDisable() {
  EffectSource::OnDisable();
  Clear();
}

void TrailRenderer::Submit(EffectBatch& batch) const {
  // Filled newest first, so that the ages rise along the curve.
  std::vector<Curve::Keyframe> keys;
  if (emitting) keys.push_back({0, {Position(), 0}});
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
    keys.push_back({float(Time::Now() - mark->time), {mark->position, 0}});
  }
  if (keys.size() < 2 || keys.front().time >= seconds) return;
  const float youngest = keys.front().time;
  const float oldest = std::min(seconds, keys.back().time);
  const Curve placeByAge(std::move(keys));
  std::vector<RibbonPoint> points;
  for (int i = 0; i <= kPieces; ++i) {
    const float age = Lerp(youngest, oldest, float(i) / kPieces);
    points.push_back(ribbon.At(placeByAge.At(age), age / seconds, batch.Eye()));
  }
  batch.Add(ribbon.look, points);
}

}  // namespace engine
