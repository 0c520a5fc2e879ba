/*
 * Checks the parsing, formatting and splitting of dates and spans at their edges, such as a leap
 * day, the last minute of a day and a negative span.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(DateTimeTest, CountsAcrossALeapDay) {
  const DateTime time = ParseDateTime("2024-02-28T23:59:30").value();
  // 48 hours lead across 29 February to 1 March, and the extra 999 ms are cut off, not rounded up.
  EXPECT_EQ(FormatDateTime(time + 48h + 999ms), "2024-03-01T23:59:30");
  EXPECT_EQ(FormatDateTime(DateOf(time)), "2024-02-28T00:00:00");
  EXPECT_EQ(DayOfMonth(time + 30s), 29);
  EXPECT_EQ(MinuteOfDay(time), 1439);
  EXPECT_EQ(ParseDateTime(FormatDateTime(kEarliestDate)), kEarliestDate);
}

TEST(DateTimeTest, SplitsASpanTowardsZero) {
  for (const int sign : {1, -1}) {
    // 71 hours are 2 days and 23 hours. For the negative span each part is negative, and -8.9 s
    // becomes -8, not -9.
    const TimeSpan span = sign * (71h + 59min + 8s + 900ms);
    const std::vector parts{WholeDays(span), WholeHours(span), HoursPart(span), MinutesPart(span), SecondsPart(span)};
    EXPECT_EQ(parts, (std::vector{2 * sign, 71 * sign, 23 * sign, 59 * sign, 8 * sign}));
  }
}

TEST(DateTimeTest, RefusesWhatIsNoDate) {
  for (const char* text : {"", "2025-03-10", "2025-02-29T00:00:00", "2025-03-10T24:00:00", "2025/03/10 12:00:00",
                           "2025-03-10T1x:00:00", "2025-03-10T-1:00:00"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

}  // namespace
}  // namespace engine
