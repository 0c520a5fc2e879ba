#pragma once

#include "engine/core/Files.h"

namespace engine {

// Saves what has been drawn into the window, and not yet presented, as a PNG file.
void WriteScreenshot(const Path& file);

}  // namespace engine
