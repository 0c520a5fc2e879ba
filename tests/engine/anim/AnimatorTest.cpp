/*
 * Tests how an Animator moves between states, blends them and fires clip events. The fixture
 * writes one set of clips and one controller, whose tracks drive position.x, so X() tells which
 * clip is showing and how strongly. Requests are made between frames and take effect in Step,
 * mostly at 0.1 seconds a frame. Expected state times are in lengths of the clip, not in seconds.
 */
#include "engine/anim/AnimationTest.h"

namespace engine {
namespace {

constexpr float kClose = 1e-3F;

class AnimatorTest : public AnimationTest {
 protected:
  AnimatorTest() {
    // The strike clip gives no length and lasts 1 second, up to its last key, where its event d
    // lies too. Its events b and c are 0.02 seconds apart, so that one step of 0.1 meets both.
    assets.Write("Clips/Moves.json", R"({
      "idle": {"loop": true, "length": 1, "tracks": [{"property": "position.x", "keys": [[0, 0]]}]},
      "far": {"loop": true, "length": 3, "tracks": [{"property": "position.x", "keys": [[0, 10]]}]},
      "strike": {"tracks": [{"property": "position.x", "keys": [[0, 0], [1, 1]]}],
                 "events": [{"time": 0, "name": "a"}, {"time": 0.42, "name": "b"}, {"time": 0.44, "name": "c"},
                            {"time": 1, "name": "d"}]},
      "shell": {"loop": true, "length": 0.04, "events": [{"time": 0.03, "name": "s"}]}})");
    // The states idle, far, strike and shell come from stateForEachClip. Idle with a capital is a
    // state of its own, the blend, so the case of a name matters in these tests.
    assets.Write("Controllers/Moves.json", R"({
      "clips": ["Moves"], "parameters": {"Mix": 0, "Pace": 1, "Full": false, "Hurt": "trigger"},
      "layers": [{"default": "idle", "stateForEachClip": true, "states": {
        "Idle": {"blend": "Mix", "points": [{"at": 0, "clip": "idle"}, {"at": 2, "clip": "far"}],
                 "transitions": [{"to": "far", "when": {"Mix": {"above": 5}}}]},
        "once": {"clip": "strike", "speed": 2, "speedParameter": "Pace", "transitions": [{"to": "idle", "exitTime": 1}]},
        "reload": {"clip": "shell", "transitions": [{"to": "idle", "exitTime": 1, "when": {"Full": true}}]}},
        "anyState": [{"to": "once", "when": {"Hurt": true}}]}]})");
    Animate(R"("Moves")");
  }

  float X() const { return object->LocalPosition().x; }
};

// The three calls after the first must not displace the pending request for far.
TEST_F(AnimatorTest, ARequestWaitsForTheNextEvaluationAndUnknownNamesAreIgnored) {
  animator->Play("far");
  animator->Play("Far");
  animator->CrossFade("idle", 1, 3);
  animator->SetBool("Missing", true);
  EXPECT_EQ(animator->State(), "idle");
  Step();
  EXPECT_EQ(animator->State(), "far");
  EXPECT_EQ(X(), 10);
}

// Asking again for the same fade each frame must not restart it. After 0.3 of 0.39 seconds the far
// clip has a weight of 0.77, so X is 7.7. The new state's time runs from the start of the fade,
// hence 0.4 seconds of its 3 at the end.
TEST_F(AnimatorTest, TheOldStateIsCurrentUntilACrossFadeEnds) {
  for (int frame = 0; frame < 3; ++frame) {
    animator->CrossFade("far", 0.39F);
    Step();
  }
  EXPECT_EQ(animator->State(), "idle");
  EXPECT_NEAR(X(), 10 * 0.3F / 0.39F, kClose);
  Step();
  EXPECT_EQ(animator->State(), "far");
  EXPECT_NEAR(animator->StateTime(), 0.4F / 3, kClose);
}

// Halfway to far X is 5. The second fade has to start from that mixed pose, not from either state,
// so a step of a thousandth of a second hardly moves it.
TEST_F(AnimatorTest, AnInterruptedCrossFadeDoesNotJump) {
  animator->CrossFade("far", 0.2F);
  Step();
  animator->CrossFade("strike", 1);
  Step(1, 0.001F);
  EXPECT_NEAR(X(), 5, 0.1F);
}

// The time of a looping state counts on past 1, so 15 undisturbed steps give 1.5. Starting strike
// at 0.43 passes over a and b. Once strike has finished, both Play and CrossFade to it run it
// again from its start.
TEST_F(AnimatorTest, PlayLeavesARunningStateAloneAndRepeatsAFinishedOne) {
  for (int frame = 0; frame < 15; ++frame) {
    animator->Play("idle");
    Step();
  }
  EXPECT_NEAR(animator->StateTime(), 1.5F, kClose);
  animator->PlayFrom("strike", 0.43F);
  Step(10);
  EXPECT_EQ(listener->heard, "cd");
  animator->Play("strike");
  Step(12);
  animator->CrossFade("strike", 0.2F);
  Step(12);
  EXPECT_EQ(listener->heard, "cdabcdabcd");
}

// The state runs at 2 times 1.5, so strike takes a third of a second and the remaining two thirds
// must be carried into idle, whatever the frame length.
TEST_F(AnimatorTest, EventsAndExitsAreTheSameAtEveryFrameRate) {
  for (const int rate : {10, 20, 60, 119}) {
    SCOPED_TRACE(rate);
    Animate(R"("Moves")");
    const auto second = object->Add<EventListener>();
    animator->Play("once");
    animator->SetFloat("Pace", 1.5F);
    Step(rate, 1 / float(rate));
    EXPECT_EQ(animator->State(), "idle");
    EXPECT_NEAR(animator->StateTime(), 2 / 3.0F, kClose);

    // Full is set by the third s, 0.11 seconds in, and the exit follows at the loop's end at 0.12.
    // At 10 frames a second one step spans two and a half loops, so the condition has to be
    // examined at each loop's end within the step, or a fourth s would be heard.
    listener->react = [&](auto) { animator->SetBool("Full", listener->heard.ends_with("sss")); };
    animator->Play("reload");
    Step(rate, 1 / float(rate));
    EXPECT_EQ(listener->heard, "abcdsss");
    EXPECT_EQ(second->heard, listener->heard);
  }
}

// The event at the very start time is held back while nothing moves, not lost: b at 0.42 fires
// with c in the first step that advances.
TEST_F(AnimatorTest, SpeedZeroShowsTheStateAndFiresNothing) {
  animator->speed = 0;
  animator->PlayFrom("strike", 0.42F);
  Step(5);
  EXPECT_NEAR(X(), 0.42F, kClose);
  EXPECT_EQ(listener->heard, "");
  animator->speed = 1;
  Step();
  EXPECT_EQ(listener->heard, "bc");
}

// The step from 0.4 to 0.5 holds both b and c. Whatever the listener does at b must therefore stop
// the events still due in the same step, even if the object is gone.
TEST_F(AnimatorTest, AnEventMayEndItsOwnClipInAnyWay) {
  const std::function<void()> ways[] = {
      [&] { object->Destroy(); },           [&] { object->SetActive(false); },
      [&] { animator->SetEnabled(false); }, [&] { animator->SetController(nullptr); },
      [&] { animator->Play("idle"); },      [&] { animator->speed = 0; },
  };
  for (const auto& end : ways) {
    Animate(R"("Moves")");
    std::string heard;
    listener->react = [&](std::string_view name) {
      heard += name;
      if (name == "b") end();
    };
    animator->Play("strike");
    Step(15);
    // The index of the way is printed on failure, as the lambdas have no names.
    EXPECT_EQ(heard, "ab") << &end - ways;
  }
}

// The event a lies at time 0, so one step is enough to reach both listeners, and the failure of
// the first is recorded as one fault.
TEST_F(AnimatorTest, AFailingListenerDoesNotKeepTheEventFromTheNext) {
  listener->react = [](auto) { Fail("broken"); };
  const auto second = object->Add<EventListener>();
  animator->Play("strike");
  Step();
  EXPECT_EQ(second->heard, "a");
  EXPECT_EQ(TakeFaults().size(), 1U);
}

// Mix 1 lies halfway between the points 0 and 2, so the length is the mean of 1 and 3 seconds and
// ten steps cover half of it. Mix 0.5 gives a quarter of 10, and values outside the points hold
// the nearest one.
TEST_F(AnimatorTest, ABlendMixesItsNeighboursAndTheirLengths) {
  animator->Play("Idle");
  animator->SetFloat("Mix", 1);
  Step(10);
  EXPECT_NEAR(animator->StateTime(), 0.5F, kClose);
  for (const auto& [mix, x] : {std::pair(-1.0F, 0.0F), {0.5F, 2.5F}, {4.0F, 10.0F}}) {
    animator->SetFloat("Mix", mix);
    Step();
    EXPECT_NEAR(X(), x, kClose);
  }
  EXPECT_EQ(animator->State(), "Idle");
  animator->SetInt("Mix", 6);
  Step();
  EXPECT_EQ(animator->State(), "far");
}

// The 2 seconds leave room for several runs of half a second. A trigger that stayed set would lead
// back into the state and repeat the letters.
TEST_F(AnimatorTest, ATriggerLeadsOutOfAnyStateOnce) {
  animator->Play("far");
  animator->SetTrigger("Hurt");
  Step(20);
  EXPECT_EQ(listener->heard, "abcd");
}

// Taking the controller away leaves the last pose standing. With the new one Pace keeps its 3,
// while Full returns to its default and the state to idle.
TEST_F(AnimatorTest, ANewControllerStartsOverAndKeepsOnlyNumbers) {
  animator->Play("far");
  animator->SetFloat("Pace", 3);
  animator->SetBool("Full", true);
  Step();
  animator->SetController(nullptr);
  Step();
  EXPECT_EQ(X(), 10);
  animator->SetController(LoadController("Moves"));
  EXPECT_EQ(animator->State(), "idle");
  EXPECT_EQ(animator->GetFloat("Pace"), 3);
  EXPECT_FALSE(animator->GetBool("Full"));
}

// The step while disabled does not count, which leaves 0.2 of 3 seconds. Switching the object off
// and on discards the state as well.
TEST_F(AnimatorTest, StartsOverAfterItsObjectWasInactiveButNotAfterBeingDisabled) {
  animator->Play("far");
  Step();
  animator->SetEnabled(false);
  Step();
  animator->SetEnabled(true);
  Step();
  EXPECT_NEAR(animator->StateTime(), 0.2F / 3, kClose);
  object->SetActive(false);
  object->SetActive(true);
  Step();
  EXPECT_EQ(animator->State(), "idle");
  EXPECT_NEAR(animator->StateTime(), 0.1F, kClose);
}

// Both transitions can be taken without any time passing, so following them until none applies
// would never end. Which state the frame stops in is left open.
TEST_F(AnimatorTest, TransitionsInACircleDoNotHangTheFrame) {
  Animate(R"({"parameters": {"On": true}, "layers": [{"default": "a", "states": {
    "a": {"transitions": [{"to": "b", "when": {"On": true}}]}, "b": {"transitions": [{"to": "a", "exitTime": 0}]}}}]})");
  Step(2);
  EXPECT_NE(animator->State(), "");
}

// Each case becomes the sole state, a, of a small controller, so a transition to b leads nowhere,
// and one to a is wrong merely for lacking a condition.
TEST_F(AnimatorTest, ABrokenControllerSaysWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"clip": "nap"})", "no clip \"nap\""},
      {R"({"speedParameter": "Haste"})", "no parameter \"Haste\""},
      {R"({"transitions": [{"to": "b", "exitTime": 1}]})", "no state \"b\""},
      {R"({"transitions": [{"to": "a"}]})", "exitTime or when"},
      {R"({"clip": {"tracks": [{"property": "scale", "keys": [[1, 0], [0, 1]]}]}})", "order of time"},
      {R"({"clip": {"length": 1, "events": [{"time": 2, "name": "late"}]}})", "after the end"},
      {R"({"clip": {"tracks": [{"property": "scael", "keys": [[0, 1]]}]}})", "tracks/0: no object has a \"scael\""},
  };
  for (const auto& [state, message] : cases) {
    const std::string controller = std::string(R"({"layers": [{"states": {"a": )") + state + "}}]}";
    const std::string error = ErrorOf([&] { Animate(controller); });
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
