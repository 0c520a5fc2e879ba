#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// They mark a designer's trial objects, which the game manager hides at its set-up.
class TestBarrel final : public Component {};
class TestEnemy final : public Component {};
class TestRun final : public Component {};
class TestWalk final : public Component {};

}  // namespace game
