#include "engine/platform/FramePacer.h"

#include <thread>

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A late frame is shown only after the next one's simulation, so a frame in time must never be taken for late.
TEST(FramePacerTest, IsLateOnlyOnceTheNextFrameIsDue) {
  FramePacer pacer;
  pacer.Wait(1000);
  EXPECT_FALSE(pacer.IsLate(2));
  std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(pacer.IsLate(2));
  EXPECT_TRUE(pacer.IsLate(1000));
}

}  // namespace
}  // namespace engine
