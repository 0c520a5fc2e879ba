/*
 * Tells local time, either the system's or a simulated one.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

namespace engine {
namespace {

DateTime SystemTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Adding the offset from UTC makes it local: 12:00 UTC at +7200 s gives 14:00.
  return DateTime(std::chrono::floor<TimeSpan>(now.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

DateTime WallClock::Now() {
  const WallClock& clock = Get();
  // The shift applies to both kinds of clock.
  return (clock.start ? *clock.start + std::chrono::round<TimeSpan>(clock.elapsed) : SystemTime()) + clock.shift;
}

}  // namespace engine
