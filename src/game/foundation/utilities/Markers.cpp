/*
 * Registers four empty components that add no behaviour of their own.
 */
#include "game/foundation/utilities/Markers.h"

namespace game {

REGISTER_COMPONENT(TestBarrel);
REGISTER_COMPONENT(TestEnemy);
REGISTER_COMPONENT(TestRun);
REGISTER_COMPONENT(TestWalk);

}  // namespace game
