#include "engine/platform/Window.h"

#include <cstdlib>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/platform/Process.h"
#include "engine/platform/SdlInput.h"

namespace engine {
namespace {

constexpr Size kSmallestWindow{480, 270};

class Video {
 public:
  explicit Video(WindowMode mode) {
    if (mode == WindowMode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A finger is a pointer of its own, and must not arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Only the real game has a loop that ends on an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == WindowMode::Visible ? "0" : "1");
    if (mode == WindowMode::Visible && !HasDisplay()) Fail("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    const QuietProbing quiet;
    // Starting makes the display's connection safe for threads, so the render thread may present while this one reads
    // the window's events.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("no display: {}", SDL_GetError());
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  // Where SDL reaches no display it quietly draws for nobody, which is only right if somebody asked for that.
  static void RequireAudience() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !IsSet("SDL_VIDEODRIVER")) {
      Fail("no display: the one that DISPLAY or WAYLAND_DISPLAY names cannot be opened");
    }
  }

 private:
  static bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
  }
  static bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER"); }
};

SDL_Window* OpenWindow(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // cameras draw into buffers of their own

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags);
  if (window == nullptr) Fail("cannot open a window: {}", SDL_GetError());
  return window;
}

}  // namespace

class Window::Native {
 public:
  explicit Native(const WindowOptions& options) : video(options.mode), visible(options.mode == WindowMode::Visible) {
    if (visible) Video::RequireAudience();
    window.reset(OpenWindow(options));
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("cannot draw with OpenGL ES 3.0: {}", SDL_GetError());
    if (!visible) return;
    const Size smallest = glm::min(kSmallestWindow, options.size);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or an input method would swallow the keys
  }

  SDL_Window* Handle() const { return window.get(); }

  Size Measure(void (*query)(SDL_Window*, int*, int*)) const {
    Size size;
    query(window.get(), &size.x, &size.y);
    return glm::max(size, Size(1));
  }

  void MakeCurrent(bool here) const {
    if (SDL_GL_MakeCurrent(window.get(), here ? context.get() : nullptr) != 0)
      Fail("cannot move the OpenGL ES context between threads: {}", SDL_GetError());
  }

  // Off screen a swap waits for nothing, which would make a frame seem to cost less than it does.
  void Present() const { visible ? SDL_GL_SwapWindow(window.get()) : glFinish(); }

  void Forward(const SDL_Event& event) {
    if (!visible) return;
    const auto translated = input.Translate(event, Measure(SDL_GetWindowSize), Measure(SDL_GL_GetDrawableSize));
    if (translated) Input::Post(*translated);
  }

  // Many window managers move a window that is dragged with Alt held, unless it has grabbed the pointer.
  void GuardAltDrag() {
    const bool alt = SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_LALT] != 0;
    if (alt != std::exchange(grabbed, alt)) SDL_SetWindowMouseGrab(window.get(), alt ? SDL_TRUE : SDL_FALSE);
  }

 private:
  Video video;
  bool visible;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  SdlInput input;
  bool grabbed = false;
};

Window::Window(const WindowOptions& options) : size(options.size) {
  if (options.mode == WindowMode::NoDrawing) return;
  native = std::make_unique<Native>(options);
  size = native->Measure(SDL_GL_GetDrawableSize);
}

Window::~Window() = default;

void Window::PumpEvents() {
  if (!native) return;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) closeRequested = true;
    native->Forward(event);
  }
  native->GuardAltDrag();
  size = native->Measure(SDL_GL_GetDrawableSize);
}

void Window::Present() {
  if (native) native->Present();
}

void Window::TakeContext() {
  if (native) native->MakeCurrent(true);
}

void Window::ReleaseContext() {
  if (native) native->MakeCurrent(false);
}

void Window::EndThread() { SDL_TLSCleanup(); }

void Window::Resize(Size pixels) {
  size = glm::max(pixels, Size(1));
  if (native) SDL_SetWindowSize(native->Handle(), size.x, size.y);
}

bool Window::Minimised() const { return native && (SDL_GetWindowFlags(native->Handle()) & SDL_WINDOW_MINIMIZED) != 0; }

}  // namespace engine
