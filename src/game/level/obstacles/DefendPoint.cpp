/*
 * Picks a random point on the straight line between two marker objects.
 */
#include "game/level/obstacles/DefendPoint.h"

#include "engine/core/Random.h"

namespace game {

REGISTER_COMPONENT(DefendPoint);

Vec3 DefendPoint::GetPositonInLine() const { return Lerp(start->Position(), end->Position(), Random().Value()); }

}  // namespace game
