#pragma once

#include "figures/Figure.h"

namespace forge {

// Photographs the figure for the menus, if it is one that they show.
void WritePortraits(const Path& folder, const Design& design, const Node& figure);

}  // namespace forge
