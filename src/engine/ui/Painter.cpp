/*
 * Turns convex polygons in an object's own units into overlay triangles. Paint places and tints
 * the corners, cuts the shape to the clip rectangle, which is in screen pixels, and sends what is
 * left as a fan around the first corner.
 */
#include "engine/ui/Painter.h"

namespace engine {
namespace {

// Rounding errors must not cut slivers off: the software rasteriser can lose a whole quad that comes with one.
constexpr float kThinnestCut = 0.01F;

}  // namespace

Polygon::Polygon(const Rect& rect, const Rect& uv) {
  for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) Add({rect.At(share), uv.At(share)});
}

void Polygon::Add(const OverlayVertex& corner) {
  if (count < corners.size()) corners[count++] = corner;
}

void Polygon::Cut(Vec2 point, Vec2 inward) {
  const auto depth = [&](const OverlayVertex& corner) { return glm::dot(corner.position - point, inward); };
  if (std::ranges::all_of(Corners(), [&](const auto& corner) { return depth(corner) >= -kThinnestCut; })) return;
  Polygon kept;
  // Goes round the edges, keeping the corners inside and adding one wherever an edge crosses the
  // line.
  for (std::size_t i = 0; i < count; ++i) {
    const OverlayVertex& a = corners[i];
    const OverlayVertex& b = corners[(i + 1) % count];
    if (depth(a) >= 0) kept.Add(a);
    if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
    // The depths differ in sign here, so the divisor is not zero. Depths of 3 and -1 give 3 / 4 of
    // the way from a to b.
    const float t = depth(a) / (depth(a) - depth(b));
    kept.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
  }
  *this = kept;
}

void Polygon::CutTo(const Rect& rect) {
  for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)}) {
    Cut(rect.min, axis);
    Cut(rect.max, -axis);
  }
}

void Paint(const Surface& surface, Polygon polygon, const TexturePtr& texture, bool additive) {
  for (OverlayVertex& corner : polygon.Corners()) {
    corner.position = surface.placement(corner.position);
    corner.color = corner.color * surface.tint;
  }
  polygon.CutTo(surface.clip);
  const auto corners = polygon.Corners();
  const OverlayStyle style{texture, surface.grey, additive};
  // A polygon that was cut away entirely has no corners left, and adds nothing.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    Overlay::Get().AddTriangles(style, std::array{corners[0], corners[i - 1], corners[i]});
  }
}

}  // namespace engine
