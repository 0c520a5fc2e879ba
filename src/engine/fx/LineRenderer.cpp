/*
 * Turns a list of points into a textured ribbon, worked out afresh for each picture.
 */
#include "engine/fx/LineRenderer.h"

#include "engine/core/Time.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
  ribbon.Describe(fields);
  fields("points", points)("repeats", repeats)("scroll", scroll);
}

void LineRenderer::Submit(EffectBatch& batch) const {
  // One point makes no line, and would divide by zero below.
  if (points.size() < 2) return;
  // Only the fraction is kept, taken while still a double, so scrolling stays smooth after hours
  // of play.
  const auto shift = float(std::fmod(Time::Now() * scroll, 1));
  std::vector<RibbonPoint> drawn;
  for (std::size_t i = 0; i < points.size(); ++i) {
    RibbonPoint& point = drawn.emplace_back(ribbon.At(points[i], float(i) / float(points.size() - 1), batch.Eye()));
    point.u = point.u * repeats - shift;
  }
  batch.Add(ribbon.look, drawn);
}

}  // namespace engine
