#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/EffectBatch.h"
#include "engine/render/Lighting.h"
#include "engine/render/ScreenEffects.h"

namespace engine {

// Everything needed to paint one camera's picture, with no more reference to the scene.
struct Shot {
  DrawList meshes;
  EffectBatch blobs;  // soft shadows under figures
  EffectBatch effects;
  Lighting lighting;
  bool figureShadows = false;

  std::optional<Color> background;  // none: the sky
  bool overEarlier = false;         // lets earlier cameras' pictures show through
  Size size;                        // at which it is drawn, before it is fitted to its target
  TexturePtr target;                // none: the screen
  std::optional<Lens> lens;
  std::optional<ScreenMaterial> material;
  float seconds = 0;  // moves the clouds
};

struct RenderStats {
  int triangles = 0;
  int drawCalls = 0;
  int sceneryShadowMaps = 0;    // drawn in this frame
  std::int64_t shotPixels = 0;  // of every camera's picture, before it is shrunk or stretched
};

}  // namespace engine
