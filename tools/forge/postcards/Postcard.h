#pragma once

#include "kit/Photograph.h"
#include "sheets/Sheet.h"

namespace forge {

// The level's place in its weather, seen from a little above the player. `district` is the model that holds the place.
Image Postcard(const Sheet& sheet, const Node& district, const Path& resources);

}  // namespace forge
