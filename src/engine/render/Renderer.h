#pragma once

#include <functional>
#include <memory>

#include "engine/core/Service.h"
#include "engine/render/Overlay.h"
#include "engine/render/Shot.h"

namespace engine {

class Camera;
class MeshRenderer;

namespace gl {
class Painter;
}

enum class Quality { Low, High };

// Draws what the enabled cameras see, and the overlay above it. Made after the Window, and gone before it; when that
// cannot draw, neither does this.
class Renderer : public Service<Renderer> {
 public:
  Renderer();
  ~Renderer();

  // Uploads the shared textures and those of loaded models, and warms up, so that play never has to wait for either. A
  // scene without meshes, such as a start screen, is spared the delay.
  void Prepare();
  // Runs every shader once, the first time it is called. The driver's compiler is at its largest while it works, so
  // this is best done while little else is loaded.
  void WarmUp();
  // Calls `beforePainting` once what the cameras see has been gathered, before the driver is given any of it.
  void Draw(const std::function<void()>& beforePainting = {});

  // Of the last frame, its shadow maps and overlay included.
  const RenderStats& Stats() const { return stats; }
  // The last frame, before it is presented; or what a render texture holds.
  Texture ReadPixels(const TexturePtr& target = nullptr);

  Atmosphere atmosphere;
  Quality quality = Quality::Low;  // High gives figures real shadows
  float resolutionScale = 1;       // of the cameras that draw to the screen; the overlay stays sharp

 private:
  struct Posed {
    const MeshRenderer* renderer;
    Drawable drawable;
  };
  // What the map of the scenery's shadows was drawn for.
  struct DrawnShadows {
    Vec3 center;
    Vec3 toSun;
    std::uint64_t casters = 0;
  };

  void BeginPainting();
  void DrawCamera(const Camera& camera);
  void PoseMeshes();
  void Frame(const Camera& camera);
  float Supersampling(const Camera& camera) const;
  Lighting LightingFor(const Camera& camera) const;
  void Gather(const Camera& camera);
  void GatherBlobs(const Camera& camera);
  void RefreshSceneryShadows();
  void DrawFigureShadows(const Camera& camera);

  Overlay overlay;
  std::unique_ptr<gl::Painter> painter;
  RenderStats stats;
  std::vector<Posed> posed;
  Shot shot;
  DrawList casters;
  std::optional<DrawnShadows> drawnShadows;
  TexturePtr blob;
  bool warm = false;
  std::function<void()> beginPainting;  // until the first camera of the frame is painted
};

}  // namespace engine
