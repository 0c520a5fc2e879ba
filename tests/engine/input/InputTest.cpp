/*
 * Feeds events to Input and checks the state it shows in each frame. Frame posts its events to a
 * queue and then begins a frame; events that cannot be shown yet wait for a later one, so even an
 * empty Frame can change what is held. A pointer event without a number comes from the mouse.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using enum PointerAction;

class InputTest : public testing::Test {
 protected:
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) Input::Post(event);
    input.BeginFrame();
  }

  Input input;
};

TEST_F(InputTest, EachFingerMovesByItselfAndALiftedOneNoLongerCounts) {
  Frame({PointerEvent{Down, {10, 10}, 0}, PointerEvent{Down, {500, 10}, 1}});
  Frame({PointerEvent{Move, {510, 15}, 1}, PointerEvent{Move, {520, 30}, 1}});
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::Touches()[0].motion, Vec2(0, 0));
  // Two moves in one frame add up, from (500, 10) to (520, 30).
  EXPECT_EQ(Input::Touches()[1].motion, Vec2(20, 20));

  Frame({PointerEvent{Up, {10, 10}, 0}});
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].pointer, 1);
  EXPECT_EQ(Input::Touches()[0].motion, Vec2(0, 0));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePrimaryPointer) {
  Frame({PointerEvent{Down, {10, 10}, 0}});
  EXPECT_TRUE(Input::PointerPressed());
  Frame({PointerEvent{Down, {500, 10}, 1}, PointerEvent{Move, {30, 10}, 0}});
  EXPECT_FALSE(Input::PointerPressed());
  // Ten pixels make one unit of the axes: 30 - 10 gives 2.
  EXPECT_EQ(Input::MouseAxes(), Vec2(2, 0));

  Frame({PointerEvent{Up, {30, 10}, 0}, PointerEvent{Move, {600, 10}, 1}});
  EXPECT_TRUE(Input::PointerReleased());
  // The second finger does not take over when the first is lifted, so its move to 600 leaves this
  // position alone.
  EXPECT_EQ(Input::PointerPosition(), Vec2(30, 10));
  Frame({PointerEvent{Up, {600, 10}, 1}});
  EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(InputTest, TheMouseIsNoTouchAndItsWayToThePressIsNoDrag) {
  Frame({PointerEvent{Move, {300, 300}}, PointerEvent{Down, {300, 300}}, PointerEvent{Move, {310, 280}}});
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::MouseAxes(), Vec2(1, -2));
  Frame();
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::MouseAxes(), Vec2(0, 0));
}

TEST_F(InputTest, PressesShorterThanAFrameAreEachSeenHeld) {
  const KeyEvent down{Keyboard::LeftAlt, true};
  const KeyEvent up{Keyboard::LeftAlt, false};
  // A key changes at most once a frame: the repeated press is ignored, the release waits for the
  // second frame, the next press for the third, and the last release comes in the fourth, together
  // with the pointer's press.
  Frame({down, down, up, down, up, PointerEvent{Down}, PointerEvent{Up}});
  std::string seen;
  for (int frame = 0; frame < 6; ++frame, Frame()) {
    seen += Input::KeyHeld(Keyboard::LeftAlt) ? 'k' : Input::PointerHeld() ? 'p' : '-';
  }
  EXPECT_EQ(seen, "k-kp--");
}

TEST_F(InputTest, LosingFocusCancelsEverythingOnce) {
  Frame({KeyEvent{Keyboard::Digit2}, PointerEvent{Down, {}, 0}, PointerEvent{Down}, FocusLostEvent{}});
  // The loss of focus waits behind the presses of its own frame, so the releases show only in this
  // one.
  Frame();
  EXPECT_TRUE(Input::KeyReleased(Keyboard::Digit2));
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(std::ranges::count(Input::PointerEvents(), Cancel, &PointerEvent::action), 2);

  // The real releases arrive after the cancelled presses and must not be reported a second time.
  Frame({KeyEvent{Keyboard::Digit2, false}, PointerEvent{Move, {}, 0}, PointerEvent{Up, {}, 0}, PointerEvent{Up}});
  EXPECT_FALSE(Input::KeyReleased(Keyboard::Digit2));
  EXPECT_TRUE(Input::PointerEvents().empty());
}

TEST_F(InputTest, FocusComesBackWithTheWindowOrWithAPressButNotWithAMove) {
  EXPECT_TRUE(Input::Focused());
  for (const InputEvent& back :
       {InputEvent(FocusGainedEvent{}), InputEvent(PointerEvent{Down, {}, 0}), InputEvent(KeyEvent{Keyboard::Space})}) {
    Frame({FocusLostEvent{}, PointerEvent{Move, {5, 5}}, KeyEvent{Keyboard::Space, false}});
    EXPECT_FALSE(Input::Focused());
    Frame({back});
    EXPECT_TRUE(Input::Focused());
  }
}

}  // namespace
}  // namespace engine
