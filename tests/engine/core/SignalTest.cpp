/*
 * Checks which listeners are called when connections change and when a value is set.
 */
#include <gtest/gtest.h>

#include "engine/core/Bindable.h"

namespace engine {
namespace {

TEST(Signals, ListenersMayComeAndGoDuringACall) {
  Signal<> signal;
  std::string heard;
  Lifetime first, second;
  auto third = std::make_unique<Lifetime>();
  signal.Connect(&first, [&] {
    heard += 'a';
    // From here on the running listener is disconnected yet still uses what it captured, so its
    // function must last until the call ends. The one added below is first heard in the next call.
    signal.Disconnect(&first);
    signal.Disconnect(&second);
    third.reset();
    signal.Connect(nullptr, [&] { heard += 'd'; });
  });
  signal.Connect(&second, [&] { heard += 'b'; });
  signal.Connect(third.get(), [&] { heard += 'c'; });
  signal();
  EXPECT_EQ(heard, "a");
  signal();
  EXPECT_EQ(heard, "ad");
}

TEST(Signals, ABindableAnnouncesChangesOnly) {
  Bindable<int> value(1);
  std::vector<int> heard;
  value.changed.Connect(nullptr, [&](int now) { heard.push_back(now); });
  for (const int next : {1, 2, 2, 3}) value.Set(next);
  value.SetSilently(4);
  EXPECT_EQ(heard, (std::vector{2, 3}));
}

}  // namespace
}  // namespace engine
