/*
 * Holds the geometry that layout, drawing and input share: an upright rectangle, and a placement
 * that carries points between planes. Placements are chained from the outermost object inwards,
 * and Undo takes a screen point back into an object's own units.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Upright, with y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 centre, Vec2 extent) { return {centre - extent / 2.0F, centre + extent / 2.0F}; }

  Vec2 Extent() const { return max - min; }
  Vec2 At(Vec2 share) const { return min + Extent() * share; }
  Vec2 Centre() const { return (min + max) / 2.0F; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  // Rectangles that lie apart give a maximum below the minimum, which Empty reports: 0 to 10 and
  // 20 to 30 give 20 to 10.
  Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  // By left, bottom, right, top.
  Rect Inset(Vec4 by) const { return {min + Vec2(by.x, by.y), max - Vec2(by.z, by.w)}; }
};

// Takes points of one plane to another: from an object's own units to the screen's pixels.
struct Placement {
  glm::mat2 axes{1};
  Vec2 origin;

  Vec2 operator()(Vec2 point) const { return axes * point + origin; }
  // The result applies `inner` first, then this one, so the parent's placement stands on the left.
  Placement operator*(const Placement& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }
  // Needs a placement that is not collapsed, as the axes are inverted.
  Vec2 Undo(Vec2 point) const { return glm::inverse(axes) * (point - origin); }
  bool Collapsed() const { return std::abs(glm::determinant(axes)) < 1e-8F; }
  float Scale() const { return std::max(glm::length(axes[0]), glm::length(axes[1])); }

  Rect Bounds(const Rect& rect) const {
    const Vec2 extent = glm::abs(rect.Extent());
    // The smallest upright rectangle around the placed one: 40 by 20 turned by a quarter becomes
    // 20 by 40.
    return Rect::Around((*this)(rect.Centre()), glm::abs(axes[0]) * extent.x + glm::abs(axes[1]) * extent.y);
  }
};

}  // namespace engine
