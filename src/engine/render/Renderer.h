#pragma once

#include <functional>
#include <memory>

#include "engine/core/Service.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Shot.h"

namespace engine {

class Camera;
class MeshRenderer;

namespace gl {
class Painter;
}

enum class Quality { Low, High };

// Draws what the enabled cameras see, and the overlay above it. Made after the Window, and gone before it; when that
// cannot draw, neither does this. What the cameras see is gathered here, and painted on a thread of its own, which
// calls the driver while the scene goes on to the next frame.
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
  // Gathers what the cameras see, and has it painted. It waits only for the frame before to be painted, which is shown
  // once this one's painting begins: the rasteriser's threads finish it meanwhile.
  void Draw();
  // Shows the last frame, if it has not been shown yet, and waits for it.
  void Present();
  // Once all is painted, lets go of the meshes and textures that the frames showed, for a scene that no longer uses
  // them.
  void ForgetFrames();

  // Of the last frame that is painted, its shadow maps and overlay included: while one is painted, of the one before.
  const RenderStats& Stats() const { return stats; }
  // The last frame, before it is presented; or what a render texture holds. Waits until it is painted.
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
  // One camera's picture, and the shadow maps to be drawn for it first.
  struct Picture {
    Shot shot;
    DrawList sceneryCasters;  // if the map is drawn anew; emptied once it is
    bool sceneryShadows = false;
    DrawList figureCasters;  // if the shot has figures' shadows
  };
  // All that one frame paints, with no more reference to the scene. One is painted while the next is gathered.
  struct Painting {
    Size screen;
    bool showEarlier = false;  // the frame before is yet to be shown
    bool clearScreen = false;
    std::vector<Picture> pictures;  // kept from frame to frame, for their buffers
    std::size_t pictureCount = 0;   // while it is gathered: of `pictures`, those of this frame
    Overlay::Drawing overlay;
    std::vector<std::pair<TexturePtr, Texture::Changes>> atlasChanges;
    RenderStats stats;  // of its painting
  };

  void PoseMeshes();
  void GatherCamera(const Camera& camera, Painting& painting);
  void Frame(const Camera& camera, Shot& shot) const;
  float Supersampling(const Camera& camera) const;
  Lighting LightingFor(const Camera& camera) const;
  void Gather(const Camera& camera, Shot& shot);
  void GatherBlobs(const Camera& camera, Shot& shot);
  void GatherSceneryShadows(Picture& picture);
  void GatherFigureShadows(const Camera& camera, Picture& picture);
  void TakeAtlasChanges(Painting& painting);
  void Paint(Painting& painting);
  // On the render thread, and waits for it. Nothing else runs there meanwhile.
  void Call(std::function<void()> job);
  // Until the render thread is done, when what it leaves is taken up.
  void Finish();

  Overlay overlay;
  std::unique_ptr<gl::Painter> painter;  // only used on the render thread
  std::optional<RenderThread> thread;    // where the painter is made and destroyed
  RenderStats stats;
  std::vector<Posed> posed;
  std::array<Painting, 2> paintings;
  std::size_t gathered = 0;  // of `paintings`, the one that was handed to the render thread last
  std::optional<DrawnShadows> drawnShadows;
  TexturePtr blob;
  bool warm = false;
  bool unshown = false;  // the default frame buffer holds a frame that the window has yet to show
};

}  // namespace engine
