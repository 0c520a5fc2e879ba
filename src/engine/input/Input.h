#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/InputEvent.h"

namespace engine {

struct Touch {
  int pointer = 0;
  Vec2 position;
  Vec2 motion;  // pixels in this frame; zero for a finger that rests
};

// What the player does in this frame. The window, tests and the playtest all feed it the same events.
class Input : public Service<Input> {
 public:
  // Takes effect at the next BeginFrame.
  static void Post(const InputEvent& event) { Get().queue.push_back(event); }

  // Applies the posted events in order. A release waits for the frame after its press, and a press for the frame
  // after the last release, so that every press is seen held for at least one frame however slow the frames are.
  void BeginFrame();

  // Fingers on the screen, oldest first. One that was lifted in this frame no longer counts; the mouse never does.
  static std::span<const Touch> Touches() { return Get().touches; }
  static int TouchCount() { return int(Get().touches.size()); }

  // The primary pointer is the mouse, or the finger that came down when nothing else was.
  static Vec2 PointerPosition() { return Get().primary.position; }
  static bool PointerHeld() { return Get().primary.held; }
  static bool PointerPressed() { return Get().primary.pressed; }
  static bool PointerReleased() { return Get().primary.released; }
  // The primary pointer's motion in this frame, in tenths of its pixels, y up.
  static Vec2 MouseAxes() { return Get().primary.motion * kAxisPerPixel; }
  static Vec2 Wheel() { return Get().wheel; }

  static bool KeyHeld(Keyboard key) { return Get().keys.held & Bit(key); }
  static bool KeyPressed(Keyboard key) { return Get().keys.pressed & Bit(key); }
  static bool KeyReleased(Keyboard key) { return Get().keys.released & Bit(key); }

  // False from a loss of focus until the focus comes back or the player presses something, which a window that is
  // away cannot be given.
  static bool Focused() { return Get().focused; }

  // This frame's events of all pointers, in order. Every Down is followed by exactly one Up or Cancel; only the mouse
  // moves without being down.
  static std::span<const PointerEvent> PointerEvents() { return Get().pointerEvents; }

 private:
  static constexpr float kAxisPerPixel = 0.1F;

  struct Primary {
    int pointer = kMouse;
    Vec2 position;
    Vec2 motion;
    bool held = false;
    bool pressed = false;
    bool released = false;
  };

  struct Keys {
    unsigned held = 0;
    unsigned pressed = 0;
    unsigned released = 0;
  };

  static unsigned Bit(Keyboard key) { return 1U << unsigned(key); }

  // Each returns false when the event has to wait for the next frame.
  bool Apply(const PointerEvent& event);
  bool Apply(const KeyEvent& event);
  bool Apply(const WheelEvent& event);
  bool Apply(const FocusLostEvent& event);
  bool Apply(const FocusGainedEvent& event);

  bool IsDown(int pointer) const;
  bool ChangedThisFrame(int pointer) const;
  void TrackTouch(const PointerEvent& event);
  void TrackPrimary(const PointerEvent& event);

  std::deque<InputEvent> queue;
  std::vector<PointerEvent> pointerEvents;
  std::vector<Touch> touches;
  Primary primary;
  Keys keys;
  Vec2 wheel;
  Vec2 mousePosition;
  bool mouseDown = false;
  bool focused = true;
};

}  // namespace engine
