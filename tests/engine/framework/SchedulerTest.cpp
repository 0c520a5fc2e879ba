/*
 * Checks delayed calls, interpolations and tweens by stepping the frames of a launched app and
 * recording what was called. The fixture launches before it makes the owner object, which belongs
 * to that run.
 */
#include "engine/framework/Tween.h"
#include "support/AppTest.h"

namespace engine {
namespace {

class SchedulerTest : public AppTest {
 protected:
  SchedulerTest() {
    Launch();
    object = NewObject("Owner");
  }

  Ref<Object> object;
  int calls = 0;
};

TEST_F(SchedulerTest, ADelayOutlastsDeactivationButNotDestruction) {
  Scheduler::Delay(object.Peek(), 1, [this] { calls += 1; });
  Scheduler::Delay(object.Peek(), 1, [this] { calls += 10; }).Stop();
  Scheduler::Delay(object.Peek(), 2, [this] { calls += 100; });
  object->SetActive(false);
  RunFor(0.98F);
  EXPECT_EQ(calls, 0);
  Frames();
  EXPECT_EQ(calls, 1);

  object->Destroy();
  RunFor(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, AnInterpolationEndsExactlyOnItsGoal) {
  // These times are exact in binary: 0.0625 / 0.15625 = 0.4 gives 14, the second frame gives 18,
  // and the third would reach 1.2 but is held at 20. The closing 0 shows that the end is announced
  // once, after the goal.
  frameSeconds = 0.0625F;
  std::vector<float> values;
  Scheduler::Interpolate(
      nullptr, 10, 20, 0.15625F, [&](float value) { values.push_back(value); }, [&] { values.push_back(0); });
  Frames(5);
  EXPECT_EQ(values, (std::vector<float>{14, 18, 20, 0}));
}

TEST_F(SchedulerTest, AnActionThatFailsEndsAlone) {
  Scheduler::Interpolate(nullptr, 0, 1, 1, [](float) { Fail("broken"); });
  Scheduler::Delay(nullptr, 0, [this] { Scheduler::Delay(nullptr, 0, [this] { ++calls; }); });
  Frames();
  // Even a delay of zero waits for a frame, and the one made inside it for a later one.
  EXPECT_EQ(calls, 0);
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{"broken"});
}

TEST_F(SchedulerTest, TweensRunSideBySideInWorldSpace) {
  const Ref<Object> coin = NewObject("Coin", object);
  object->SetPosition({5, 0, 0});
  TweenPosition(*coin, {5, 8, 0}, 1, {.done = [this] { ++calls; }});
  TweenScale(*coin, Vec3(3), 1, {.ease = Ease::Linear});
  RunFor(0.5F);
  // Half the time gives 6 of 8 and not 4, since the default ease starts fast.
  EXPECT_NEAR(coin->Position().y, 6, 1e-3);
  EXPECT_NEAR(coin->LocalScale().x, 2, 1e-3);
  RunFor(1);
  EXPECT_EQ(coin->Position(), Vec3(5, 8, 0));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
