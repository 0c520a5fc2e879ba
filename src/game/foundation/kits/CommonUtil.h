#pragma once

#include "engine/core/Math.h"
#include "game/foundation/Types.h"

namespace game::CommonUtil {

// The line from start to end, which t does not leave, raised by `height` in its middle. For Vec2 and Vec3.
template <class Point>
Point Parabola(Point start, Point end, float height, float t) {
  Point point = Lerp(start, end, t);
  point.y += 4 * height * (t - t * t);
  return point;
}

// "(1, 2, 3)"; zero with fewer than three parts. Throws when one is no number.
Vec3 StringToVector3(const std::string& text);

}  // namespace game::CommonUtil
