#pragma once

#include "engine/assets/Texture.h"

namespace engine {

// Tiles without a seam. Red is the density of cloud, green how much light reaches it.
TexturePtr MakeCloudNoise();
// A white disc that fades towards its edge.
TexturePtr MakeBlob();

}  // namespace engine
