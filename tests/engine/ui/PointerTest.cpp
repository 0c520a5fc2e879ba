/*
 * Plays taps, drags, wheel turns and lost focus to the interface and checks who reacts and how.
 * Listen connects named areas to a running text, and Heard returns that text and empties it, so
 * each check sees just what happened since the last one. Other tests ask AreaAt directly, or read
 * the state of toggles, sliders and scroll views after the input. The strip tests share ShowStrip,
 * whose ten cards are wider than its view and leave a known distance to scroll.
 */
#include "support/InterfaceTest.h"

namespace engine {
namespace {

class UiPointer : public InterfaceTest {
 protected:
  // The order of the notes is part of what is checked, because down, up and click of all the named
  // areas go into the same text.
  void Listen(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
      PointerArea& area = PointerArea::Of(*At(name));
      area.onDown.Connect(nullptr, [this, name](const PointerState&) { heard += name + " down, "; });
      area.onUp.Connect(nullptr, [this, name](const PointerState&) { heard += name + " up, "; });
      area.onClick.Connect(nullptr, [this, name] { heard += name + " click, "; });
    }
  }
  std::string Heard() { return std::exchange(heard, ""); }

  // Ten cards of 200 in a view from x 0 to 600.
  Ref<ScrollView> ShowStrip(std::string_view row = "{}") {
    const auto strip =
        Show(fmt::format(R"({{"template": "Kit/Strip", "UiRect": {{"anchor": "BottomLeft", "size": [600, 200]}},
      "at": {{"Content": {{"Row": null}}, "Viewport/Content": {{"Row": {}}}}}}})",
                         row));
    for (int i = 0; i < 10; ++i) {
      Instantiate(Document::Parse(R"({"UiRect": {"size": 200}, "Button": {}})", "card"), fmt::format("Card{}", i),
                  At("Content"));
    }
    // The cards were added after the strip was shown, so the row needs a frame to place them
    // before a test points at them.
    Frames();
    return strip->Get<ScrollView>();
  }

  std::string heard;
  const Vec2 middle = Vec2(kReference) / 2.0F;
};

TEST_F(UiPointer, OnlyAReleaseOnThePressedButtonClicks) {
  Show(R"({"UiRect": {"size": 100}, "Button": {}})");
  Listen({"Root"});
  Tap(middle);
  EXPECT_EQ(Heard(), "Root down, Root up, Root click, ");
  // The button reaches 50 from the middle, so this release lies outside: the press ends with an up
  // and no click.
  Drag(middle, middle + 200.0F);
  EXPECT_EQ(Heard(), "Root down, Root up, ");
  Send(PointerEvent{PointerAction::Down, middle});
  // Losing the focus ends the press as well. The area must hear an up, or it would stay held with
  // no release to come.
  Send(FocusLostEvent{});
  EXPECT_EQ(Heard(), "Root down, Root up, ");
}

// Input goes by the layout that was drawn last, unless the screen has changed since.
TEST_F(UiPointer, ATapAfterAResizeFindsTheNewLayout) {
  Show(R"({"UiRect": {"anchor": "Top", "size": 100}, "Button": {}})");
  Listen({"Root"});
  Frames();
  // Draws the old layout, in which the button spans 650 to 750 in height. In the new one it spans
  // 900 to 1000, so the tap at 950 can hit it only there.
  Interface::Get().Draw();
  Window::Get().Resize({1334, 1000});
  Tap({667, 950});
  EXPECT_EQ(Heard(), "Root down, Root up, Root click, ");
}

TEST_F(UiPointer, TheTopmostAreaTakesTheTapAndPicturesNever) {
  Show(R"({"children": {"Low": {"Button": {}}, "High": {"UiRect": {"size": 100}, "Button": {}}, "Toast": {"Image": {}},
    "Modal": {"active": false, "PointerArea": {}}}})");
  Show(R"({"name": "Bar", "UiRect": {"anchor": "Top", "size": 100}, "Button": {}})", "Second");
  const auto reached = [&](Vec2 pixel) { return Interface::Get().AreaAt(pixel)->Name(); };
  // The toast lies above this button, but a mere image takes no input.
  EXPECT_EQ(reached(middle), "High");
  At("Low")->MoveToFront();
  EXPECT_EQ(reached(middle), "Low");
  // The button is fully covered by now, so no point is left at which a tap would reach it.
  EXPECT_FALSE(Interface::Get().TapPoint(*At("High")));
  At("Modal")->SetActive(true);
  At("Modal")->MoveToFront();
  EXPECT_EQ(reached(middle), "Modal");
  // The modal covers the main canvas and is no button itself. The bar is on the second canvas,
  // above it, and so stays the only thing to tap.
  const auto tappables = Interface::Get().Tappables();
  ASSERT_EQ(tappables.size(), 1U);
  EXPECT_EQ(reached(tappables[0].point), "Bar");
}

// A tap looks only down the ways that lead to live areas.
TEST_F(UiPointer, AnAreaIsFoundWhereverItLiesOnceItIsLive) {
  Show(R"({"children": {"Low": {"Button": {}}, "Panel": {"children": {"Card": {"children": {
    "Deep": {"UiRect": {"size": 100}, "Button": {}}}}}}}})");
  const auto reached = [&] { return Interface::Get().AreaAt(middle)->Name(); };
  EXPECT_EQ(reached(), "Deep");
  // Switching the component off takes the area away, and the tap falls through. The "disabled"
  // setting in the next test is different: there the button still catches it.
  At("Deep")->Get<Button>()->SetEnabled(false);
  EXPECT_EQ(reached(), "Low");
  At("Panel")->SetActive(false);
  // Live again in itself, but under a hidden panel it must stay out of reach until the panel
  // returns.
  At("Deep")->Get<Button>()->SetEnabled(true);
  EXPECT_EQ(reached(), "Low");
  At("Panel")->SetActive(true);
  EXPECT_EQ(reached(), "Deep");
  // Added below a branch that was searched before, so an outdated note of where live areas lie
  // would miss it.
  Instantiate(Document::Parse(R"({"UiRect": {"size": 50}, "PointerArea": {}})", "late"), "Late", At("Card"));
  EXPECT_EQ(reached(), "Late");
}

TEST_F(UiPointer, ADisabledButtonShieldsButAFadedOneIsNotThere) {
  Show(R"({"children": {"Low": {"Button": {}}, "High": {"UiGroup": {}, "Button": {"disabled": true}}}})");
  Listen({"Low", "High"});
  Tap(middle);
  // The disabled button takes the tap and stays silent, and the one beneath hears nothing either.
  EXPECT_EQ(Heard(), "");
  At("High")->Get<UiGroup>()->alpha = 0;
  Tap(middle);
  EXPECT_EQ(Heard(), "Low down, Low up, Low click, ");
}

TEST_F(UiPointer, EachFingerKeepsItsOwnPress) {
  Show(R"({"children": {"Look": {"PointerArea": {}}, "Fire": {"UiRect": {"size": 100}, "Button": {}}}})");
  Listen({"Look", "Fire"});
  Vec2 dragged;
  PointerArea::Of(*At("Look")).onDrag.Connect(nullptr, [&](const PointerState& state) { dragged += state.motion; });
  Send(PointerEvent{PointerAction::Down, middle, 0});
  // A second finger starts beside the button and ends on top of it. The press stays with the area
  // where it began, so the button hears nothing, and the motion adds up to the whole way of 200.
  Drag(middle - 200.0F, middle, 2, 1);
  EXPECT_EQ(Heard(), "Fire down, Look down, Look up, ");
  EXPECT_EQ(dragged, Vec2(200));
  EXPECT_TRUE(At("Fire")->Get<Button>()->IsHeld());
}

TEST_F(UiPointer, AFingerEntersAndLeavesAreasAsItSlidesAndLifts) {
  PointerArea& area = PointerArea::Of(*Show(R"({"UiRect": {"size": 100}})"));
  area.onEnter.Connect(nullptr, [&](const PointerState&) { heard += "in "; });
  area.onExit.Connect(nullptr, [&](const PointerState&) { heard += "out "; });
  Drag(middle - 200.0F, middle + 200.0F, 10, 0);
  Tap(middle, 0);
  // The first pair comes from sliding across, the second from the tap. A lifted finger is nowhere,
  // so the area has to hear that it left.
  EXPECT_EQ(Heard(), "in out in out ");
}

TEST_F(UiPointer, AButtonMayFailOrVanishUnderTheFinger) {
  const auto button = Show(R"({"Button": {}})")->Get<Button>();
  button->onDown.Connect(nullptr, [&](const PointerState&) {
    // Destroys the pressed object first and then throws, so the code that called the handler meets
    // both within one event.
    button->Owner().Destroy();
    Fail("broken");
  });
  Tap(middle);
  // One fault means that the error was caught and noted, and that the rest of the tap did not
  // reach the destroyed button and raise another.
  EXPECT_EQ(TakeFaults().size(), 1U);
  EXPECT_FALSE(Interface::Get().IsUnderPointer());
}

TEST_F(UiPointer, TogglesOfAGroupTakeTurns) {
  Show(
      R"({"ToggleGroup": {}, "Row": {}, "children": {"A": {"template": "Kit/Tab", "with": {"on": true}}, "B": {"template": "Kit/Tab"}}})");
  for (const std::string name : {"A", "B"}) {
    At(name)->Get<Toggle>()->onChange.Connect(nullptr, [this, name](bool on) { heard += name + (on ? "+" : "-"); });
  }
  Tap(CentreOf("B"));
  Tap(CentreOf("B"));
  // The old choice goes off before the new one comes on. The second tap changes nothing, since a
  // toggle of the group cannot be tapped off.
  EXPECT_EQ(Heard(), "A-B+");
  EXPECT_FALSE(At("A/On")->IsActive());
  EXPECT_TRUE(At("B/On")->IsActive());
}

TEST_F(UiPointer, ASliderFollowsThePointerWithinItsRange) {
  const auto slider =
      Show(R"({"template": "Kit/Slider", "Slider": {"min": 50, "max": 100, "value": 50, "whole": true}})")
          ->Get<Slider>();
  // Slightly right of the middle the value is just over 75 and is rounded to it. The knob then
  // stands at the rounded value and not under the pointer.
  Tap(middle + Vec2(2, 0));
  EXPECT_EQ(slider->Current(), 75);
  EXPECT_EQ(CentreOf("Knob"), middle);
  // Ends far beyond the track and also above it: the press still counts, and the value stops at
  // the maximum.
  Drag(middle, middle + Vec2(600, 100));
  EXPECT_EQ(slider->Current(), 100);
}

TEST_F(UiPointer, AStripTapsItsCardsUnlessItIsDraggedOrMasksThem) {
  const auto strip = ShowStrip();
  Listen({"Card1", "Card3"});
  // A move of 4 is still a tap. The tap at 700 would hit the third card, were it not outside the
  // view that ends at 600.
  Drag({300, 100}, {304, 100});
  Tap({700, 100});
  EXPECT_EQ(Heard(), "Card1 down, Card1 up, Card1 click, ");
  // The card moves along, so the finger is still on it at the release. It is the dragging alone
  // that prevents the click.
  Drag({390, 100}, {190, 100});
  EXPECT_EQ(Heard(), "Card1 down, Card1 up, ");
  EXPECT_NEAR(CentreOf("Card1").x, 100, 25);
  EXPECT_LT(strip->velocity, -500);
}

TEST_F(UiPointer, AFlingCoastsAlikeAtAnyFrameRateAndSpringsBackFromTheEnd) {
  const auto strip = ShowStrip();
  for (const float rate : {20.0F, 119.0F}) {
    frameSeconds = 1 / rate;
    strip->SetScrolled(0);
    // From this speed the strip should coast 700, half of its 1400. Slowing by a fixed share per
    // frame would give different ways at 20 and at 119 frames a second.
    strip->velocity = -1750;
    RunFor(4);
    EXPECT_NEAR(strip->Scrolled(), 0.5, 0.005);
    strip->velocity = -20000;
    // The strip must first run past its end by more than 14, otherwise the return to 1 would not
    // show any spring.
    EXPECT_TRUE(RunUntil([&] { return strip->Scrolled() > 1.01F; }));
    RunFor(1.5F);
    EXPECT_NEAR(strip->Scrolled(), 1, 0.001);
  }
}

TEST_F(UiPointer, TheWheelScrollsAsFarAsTheEnd) {
  const auto strip = ShowStrip();
  // The wheel event carries no position, so the pointer has to be over the strip beforehand.
  Send(PointerEvent{PointerAction::Move, {300, 100}});
  Send(WheelEvent{{0, -2}});
  RunFor(1);
  // The card's middle started at 500, so two steps moved it by 240. Fifty steps would ask for
  // 6000, far more than is left, and stop at the end.
  EXPECT_NEAR(CentreOf("Card2").x, 260, 1);
  Send(WheelEvent{{0, -50}});
  RunFor(1);
  EXPECT_NEAR(strip->Scrolled(), 1, 0.001);
}

TEST_F(UiPointer, AStripWithCentredEndsCanCentreEveryCard) {
  const auto strip = ShowStrip(R"({"spacing": 30, "centreEnds": true})");
  for (const int card : {0, 4, 9}) {
    // Cards follow each other at 200 + 30 = 230, and the room at both ends makes the whole way 9 *
    // 230 = 2070. Card 4 thus needs 4 / 9 of it, which is 920, to stand at 300, the middle of the
    // view.
    strip->SetScrolled(float(card) / 9);
    EXPECT_NEAR(CentreOf(fmt::format("Card{}", card)).x, 300, 0.01);
  }
}

}  // namespace
}  // namespace engine
