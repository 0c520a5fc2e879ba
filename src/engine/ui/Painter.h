#pragma once

#include <array>

#include "engine/render/Overlay.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Widget.h"

namespace engine {

// Convex, with room for a quad and every cut that a fill and a mask make.
class Polygon {
 public:
  Polygon() = default;
  Polygon(const Rect& rect, const Rect& uv);

  // Keeps the side of the line through `point` that `inward` points to.
  void Cut(Vec2 point, Vec2 inward);
  void CutTo(const Rect& rect);
  void Add(const OverlayVertex& corner);

  std::span<OverlayVertex> Corners() { return {corners.data(), count}; }

 private:
  std::array<OverlayVertex, 14> corners;
  std::size_t count = 0;
};

// Takes shapes in an object's own units to the overlay: placed, tinted and cut to the masks above it.
void Paint(const Surface& surface, Polygon polygon, const TexturePtr& texture, bool additive = false);

}  // namespace engine
