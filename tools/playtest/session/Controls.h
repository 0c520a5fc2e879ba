#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/foundation/Types.h"

namespace playtest {

using namespace game;

// Where a tap reaches the topmost control that has these names in its path, in this order: "FailPanel/Revive".
std::optional<Vec2> Reachable(std::string_view path);
// Why no tap reaches such a control, with the files that made what stands in the way, for the error of a wait for it.
std::string Unreachable(std::string_view path);
// What a tap at that screen pixel reaches, and the files that made it, for an error.
std::string ReachedAt(Vec2 point);

}  // namespace playtest
