#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/Rect.h"

namespace engine {

// A point of a rectangle, or from Fill on a stretch across it.
NAMED_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, FillX, FillY,
           TopEdge, BottomEdge, LeftEdge, RightEdge);

// In shares of the rectangle, from its bottom left; a point is an empty span.
inline Rect SpanOf(Anchor anchor) {
  static const Rect stretches[] = {{{0, 0}, {1, 1}}, {{0, 0.5F}, {1, 0.5F}}, {{0.5F, 0}, {0.5F, 1}}, {{0, 1}, {1, 1}},
                                   {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}},       {{1, 0}, {1, 1}}};
  if (anchor >= Anchor::Fill) return stretches[int(anchor) - int(Anchor::Fill)];
  const Vec2 point = Vec2(int(anchor) % 3, 2 - int(anchor) / 3) / 2.0F;
  return {point, point};
}

inline Vec2 ShareOf(Anchor anchor) { return SpanOf(anchor).Centre(); }

}  // namespace engine
