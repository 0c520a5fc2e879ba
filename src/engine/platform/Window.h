#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

enum class WindowMode {
  Visible,
  Offscreen,  // draws as a visible window does, and needs no display
  NoDrawing,  // only has a size; there is no OpenGL context
};

struct WindowOptions {
  WindowMode mode = WindowMode::NoDrawing;
  Size size{1280, 720};
  bool fullscreen = false;
  std::string title;
};

// The screen. Unless it does not draw, it has an OpenGL ES 3.0 context for as long as it lives, which is current on the
// thread that opened it until another takes it.
class Window : public Service<Window> {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window();

  // In pixels; never empty.
  static Size ScreenSize() { return Get().size; }
  static bool CanDraw() { return Get().native != nullptr; }

  // Posts what the player did to Input, and follows the window's size.
  void PumpEvents();
  // Shows what was drawn into the default frame buffer. On the thread that holds the context.
  void Present();
  // The context is current on one thread at a time: one lets go of it before another takes it.
  void TakeContext();
  void ReleaseContext();
  // On a thread that SDL did not start, before it ends: lets go of what SDL keeps for it.
  static void EndThread();
  void Resize(Size pixels);

  bool CloseRequested() const { return closeRequested; }
  bool Minimised() const;

 private:
  class Native;

  std::unique_ptr<Native> native;
  Size size;
  bool closeRequested = false;
};

}  // namespace engine
