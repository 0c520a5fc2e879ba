/*
 * Places, turns and stretches one image for each pair of neighbouring points, and picks the
 * sprites by progress. SetLine leaves surplus lines or points alone.
 */
#include "game/menus/map/LinkLine.h"

#include "engine/ui/UiRect.h"

namespace game {
namespace {

constexpr float kThickness = 17;

}  // namespace

REGISTER_COMPONENT(LinkLine);

void LinkLine::SetLine() {
  for (std::size_t k = 0; k + 1 < LevelPoints.size() && k < lines.size(); ++k) {
    const Object& from = *LevelPoints[k];
    const Object& to = *LevelPoints[k + 1];
    Object& line = lines[k]->Owner();
    line.SetPosition((from.Position() + to.Position()) / 2.0F);
    line.SetLocalPosition({Vec2(line.LocalPosition()), 0});
    UiRect::Of(line).SetExtent({glm::distance(from.LocalPosition(), to.LocalPosition()), kThickness});
    // For points at (0, 0) and (100, 0) this is (-100, 0), so the line is turned by 180 degrees,
    // with its position at (50, 0).
    const Vec3 right = from.Position() - to.Position();  // its left end is at the later point
    line.SetEulerAngles({0, 0, glm::degrees(std::atan2(right.y, right.x))});
  }
}

void LinkLine::SetLineSp(int completeCount) {
  for (int k = 0; const auto& line : lines) line->sprite = LineSps.at(k++ < completeCount ? 1 : 0);
}

}  // namespace game
