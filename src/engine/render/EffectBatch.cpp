/*
 * Turns billboards and ribbons into triangles for one eye. Begin comes first, since Add shapes and
 * measures against the eye that it stores. An Add that has something to draw appends its corners
 * and then closes one run over them, so the runs lie end to end in the shared corner list.
 * SortedRuns relies on that to reorder both together.
 */
#include "engine/render/EffectBatch.h"

namespace engine {

void EffectBatch::Begin(Vec3 eyePosition, Quat eyeRotation) {
  eye = eyePosition;
  right = eyeRotation * kRight;
  up = eyeRotation * kUp;
  corners.clear();
  runs.clear();
}

std::pair<Vec3, Vec3> EffectBatch::Axes(const Billboard& billboard) const {
  if (billboard.axis != kZero) {
    const Vec3 along = Normalized(billboard.axis);
    // The width is at right angles to the axis and to the line of sight, so the quad turns about
    // its axis towards the eye. Roll plays no part here.
    const Vec3 facing = billboard.normal != kZero ? -billboard.normal : billboard.position - eye;
    return {Normalized(glm::cross(along, facing)), along};
  }
  Vec3 x = right;
  Vec3 y = up;
  if (billboard.normal != kZero) {
    // The turn that takes up to the normal also lays right and forward into the surface.
    const Quat lying = FromToRotation(kUp, billboard.normal);
    x = lying * kRight;
    y = lying * kForward;
  }
  const float cosine = std::cos(glm::radians(billboard.roll));
  const float sine = std::sin(glm::radians(billboard.roll));
  return {x * cosine + y * sine, y * cosine - x * sine};
}

void EffectBatch::Add(const EffectLook& look, std::span<const Billboard> billboards, std::optional<Vec3> place) {
  if (billboards.empty()) return;
  for (const Billboard& billboard : billboards) {
    auto [x, y] = Axes(billboard);
    x *= billboard.size.x / 2;
    y *= billboard.size.y / 2;
    const auto corner = [&](Vec3 offset, float u, float v) {
      return Corner{billboard.position + offset, {u, v}, billboard.color};
    };
    const Vec4& uv = billboard.uv;
    AddQuad(corner(y - x, uv.x, uv.y), corner(y + x, uv.z, uv.y), corner(x - y, uv.z, uv.w),
            corner(-x - y, uv.x, uv.w));
  }
  EndRun(look, place.value_or(billboards.front().position));
}

void EffectBatch::Add(const EffectLook& look, std::span<const RibbonPoint> ribbon) {
  if (ribbon.size() < 2) return;
  const auto edges = [&](std::size_t i) {
    const RibbonPoint& point = ribbon[i];
    // From the point before to the point after, so a bend is split between the quads that meet
    // there. An end point stands in for the neighbour it lacks.
    const Vec3 along = ribbon[std::min(i + 1, ribbon.size() - 1)].position - ribbon[i > 0 ? i - 1 : 0].position;
    const Vec3 side = Normalized(glm::cross(Normalized(along), point.position - eye)) * (point.width / 2);
    return std::pair(Corner{point.position - side, {point.u, 0}, point.color},
                     Corner{point.position + side, {point.u, 1}, point.color});
  };
  auto previous = edges(0);
  for (std::size_t i = 1; i < ribbon.size(); ++i) {
    const auto next = edges(i);
    AddQuad(previous.first, next.first, next.second, previous.second);
    previous = next;
  }
  EndRun(look, ribbon[ribbon.size() / 2].position);
}

void EffectBatch::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  corners.insert(corners.end(), {a, b, c, a, c, d});
}

void EffectBatch::EndRun(const EffectLook& look, Vec3 place) {
  // Two billboards and then a ribbon of three points give 12 corners each: the runs start at 0 and
  // 12.
  const int first = runs.empty() ? 0 : runs.back().first + runs.back().count;
  runs.push_back({look, first, int(corners.size()) - first, Distance(eye, place)});
}

const std::vector<EffectBatch::Run>& EffectBatch::SortedRuns() {
  std::ranges::stable_sort(runs, std::greater(), &Run::distance);
  std::vector<Corner> sorted;
  sorted.reserve(corners.size());
  std::vector<Run> joined;
  for (const Run& run : runs) {
    // Only neighbours merge. Looks A, A, B, A become three runs, since joining the last A to the
    // first would draw it before B, which is farther away.
    if (joined.empty() || joined.back().look != run.look)
      joined.push_back({run.look, int(sorted.size()), 0, run.distance});
    joined.back().count += run.count;
    sorted.insert(sorted.end(), corners.begin() + run.first, corners.begin() + run.first + run.count);
  }
  corners = std::move(sorted);
  return runs = std::move(joined);
}

}  // namespace engine
