#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/gl/FinishPass.h"
#include "engine/render/gl/ScenePass.h"

namespace engine::gl {

// Turns shots and the overlay into pixels. It needs a current context for as long as it lives.
class Painter {
 public:
  void Upload(const TexturePtr& texture) { device.Upload(texture); }
  // What has been written into an atlas, and taken from it where nobody else writes meanwhile.
  void Update(const TexturePtr& atlas, const Texture::Changes& changes) { device.Update(atlas, changes); }
  // Those that were uploaded since this was last called, and may now keep only their vertices' positions.
  std::vector<MeshPtr> TakeUploadedMeshes() { return device.TakeUploadedMeshes(); }

  // A driver compiles a shader only when it first draws with it, so this draws with each.
  void WarmUp();

  void BeginFrame(Size screenSize);
  void ClearScreen();
  void PaintSceneryShadows(const DrawList& casters);
  void PaintFigureShadows(const DrawList& casters);
  void Paint(Shot& shot);
  void Paint(const Overlay::Drawing& overlay);
  // Has the driver start on what it holds, without waiting for it: the frame is shown later.
  void Submit() { glFlush(); }

  const RenderStats& Stats() const { return device.stats; }
  // Of a render texture, or else of the screen. Waits until it is drawn.
  Texture ReadPixels(const TexturePtr& target);

 private:
  // The pipeline of the 3D world, which a first screen of flat pictures need not wait for.
  struct Passes {
    explicit Passes(Device& device);

    ShadowMap sceneryMap;
    ShadowMap figureMap;
    ScenePass scene;
    FinishPass finish;
  };

  Passes& WorldPasses();
  Canvas& CanvasOf(Size size);
  // A render texture is drawn into for as long as the result lives.
  std::optional<Target> Use(const TexturePtr& target);

  Device device;
  Size screen;
  std::optional<Passes> passes;
  std::map<std::pair<int, int>, Canvas> canvases;
  Program flat{"Overlay", "Overlay"};
  // The interface's pages have no mipmaps, and a software rasteriser that need not choose among them draws faster.
  SamplerName unfiltered = MakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  BufferName flatVertices;
};

}  // namespace engine::gl
