/*
 * Runs coroutines on a component and counts their steps, to show when they go on and what ends
 * them. The first step runs within the call that starts a sequence; later ones need frames. A
 * sequence ends with a stop, an error of its own, or its owner's deactivation or destruction.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

struct Counter final : Component {
  Sequence Count(float seconds) {
    for (;;) {
      ++count;
      co_await Seconds(seconds);
    }
  }
  Sequence AwaitGate() {
    co_await Until([this] { return open; });
    ++count;
  }
  Sequence Nest() {
    co_await AwaitGate();
    count *= 10;
    // Stopping itself does not cut off the step under way, but the wait that follows has no
    // return, so the count stays at 10.
    own.Stop();
    co_await NextFrame();
    count = -1;
  }
  Sequence Hide() {
    SetActive(false);
    co_await NextFrame();
    ++count;
  }
  Sequence Break() {
    co_await NextFrame();
    Fail("broken");
  }

  int count = 0;
  bool open = false;
  SequenceHandle own;
};

struct Sequences : WorldTest {
  Ref<Counter> counter = NewObject("Counter")->Add<Counter>();
};

TEST_F(Sequences, TheFirstStepRunsAtOnceAndALongFrameIsCapped) {
  counter->Run(counter->Count(1));
  EXPECT_EQ(counter->count, 1);
  // Nine frames of 5 seconds must together count as less than the one second awaited; the tenth
  // completes it.
  Frames(9, 5);
  EXPECT_EQ(counter->count, 1);
  Frames(1);
  EXPECT_EQ(counter->count, 2);
}

TEST_F(Sequences, OneAwaitsAnotherAndMayStopItself) {
  counter->own = counter->Run(counter->Nest());
  Frames(3);
  EXPECT_EQ(counter->count, 0);
  counter->open = true;
  Frames(3);
  EXPECT_EQ(counter->count, 10);
  EXPECT_FALSE(counter->own.IsRunning());
}

TEST_F(Sequences, DeactivationEndsThemForGoodAndKeepsNewOnesFromStarting) {
  counter->Run(counter->Count(0));
  counter->Run(counter->Hide());
  // The owner is inactive by now, so this one does not take even its first step. Activating the
  // owner again revives none of the three.
  counter->Run(counter->Count(0));
  counter->SetActive(true);
  Frames(3);
  EXPECT_EQ(counter->count, 1);
}

TEST_F(Sequences, AnErrorOrTheOwnersDestructionEndsOnlyItsOwn) {
  const auto other = NewObject("Other")->Add<Counter>();
  other->Run(other->Count(0));
  other->Run(other->Break());
  const SequenceHandle doomed = counter->Run(counter->Count(0));
  counter->Owner().Destroy();
  Frames(3);
  // One step at once and one for each of three frames; the failure beside it costs none.
  EXPECT_EQ(other->count, 4);
  EXPECT_FALSE(doomed.IsRunning());
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{"broken (in Counter of Other)"});
}

}  // namespace
}  // namespace engine
