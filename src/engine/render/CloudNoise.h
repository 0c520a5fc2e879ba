#pragma once

#include "engine/assets/Texture.h"

namespace engine {

// Tiles without a seam. Red is the density of cloud, green how much light reaches it.
TexturePtr MakeCloudNoise();

}  // namespace engine
