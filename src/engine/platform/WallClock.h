#pragma once

#include "engine/core/Service.h"
#include "engine/platform/DateTime.h"

namespace engine {

class WallClock : public Service<WallClock> {
 public:
  // With a start the clock is simulated, and moves only with the frames. Without, it is the system's.
  explicit WallClock(std::optional<DateTime> start = {}) : start(start) {}

  static DateTime Now();
  static DateTime Today() { return DateOf(Now()); }

  // As if the player had changed the date and time; either way.
  static void Shift(TimeSpan span) { Get().shift += span; }

  void Advance(float seconds) { elapsed += std::chrono::duration<double>(seconds); }

 private:
  std::optional<DateTime> start;
  std::chrono::duration<double> elapsed{};
  TimeSpan shift{};
};

}  // namespace engine
