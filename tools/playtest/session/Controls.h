#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "game/foundation/Types.h"

namespace playtest {

using namespace game;

// Where a tap reaches the topmost control that has these names in its path, in this order: "FailPanel/Revive".
std::optional<Vec2> Reachable(std::string_view path);

}  // namespace playtest
