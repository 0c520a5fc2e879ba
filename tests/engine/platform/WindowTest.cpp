/*
 * Opens a visible window on a virtual display and drives it from outside with xdotool, so that
 * pointer, key and wheel events take the real path into the engine's input. The fixture clears the
 * display variables and sets the options; a test then launches the app itself, once the
 * surroundings it wants are in place.
 */
#include <thread>

#include "support/AppTest.h"
#include "support/VirtualDisplay.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class WindowTest : public AppTest {
 protected:
  WindowTest() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    options.mode = WindowMode::Visible;
    options.size = {640, 360};
  }

  // The event may reach the window after xdotool has returned, so the outcome is polled, with a 5
  // ms pause before each look.
  bool Leads(const std::string& gesture, const std::function<bool()>& outcome) {
    return std::system(("xdotool " + gesture).c_str()) == 0 &&
           RunUntil(
               [&] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(5));
                 return outcome();
               },
               60);
  }

  std::optional<VirtualDisplay> display;
};

TEST_F(WindowTest, SaysSoWhenNobodyCouldSeeIt) {
  EXPECT_TRUE(ErrorOf([this] { Launch(); }).starts_with("no display"));
  setenv("DISPLAY", ":4999", 1);
  EXPECT_TRUE(ErrorOf([this] { Launch(); }).starts_with("no display"));
}

TEST_F(WindowTest, ARealWindowHearsAltWhileTheMouseDrags) {
  display.emplace(options.size);
  Launch();
  app->Frame(frameSeconds);
  // xdotool counts y from the top, the engine from the bottom: 360 - 60 = 300.
  EXPECT_TRUE(Leads("mousemove 100 60", [] { return Distance({Input::PointerPosition(), 0}, {100, 300, 0}) < 0.1F; }));
  EXPECT_TRUE(
      Leads("keydown Alt_L mousedown 1", [] { return Input::KeyHeld(Keyboard::LeftAlt) && Input::PointerHeld(); }));
  // The drag goes 30 pixels right and 20 up, and ten pixels make one unit of the axes.
  EXPECT_TRUE(Leads("mousemove 130 40", [] { return Distance({Input::MouseAxes(), 0}, {3, 2, 0}) < 0.01F; }));
  EXPECT_TRUE(
      Leads("keyup Alt_L mouseup 1", [] { return !Input::KeyHeld(Keyboard::LeftAlt) && !Input::PointerHeld(); }));
  EXPECT_TRUE(Leads("click 4", [] { return Input::Wheel().y > 0; }));
  EXPECT_TRUE(
      Leads("search --name Varnholt windowsize 600 300", [] { return Window::ScreenSize() == Size(600, 300); }));
}

}  // namespace
}  // namespace engine
