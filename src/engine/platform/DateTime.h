#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the clock on the player's wall shows. Every day has 24 hours, so `date + std::chrono::days(3)` is always the
// same time of day.
using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::local_time<TimeSpan>;

inline constexpr DateTime kEarliestDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

// The midnight that began the day.
inline DateTime DateOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
int DayOfMonth(DateTime time);  // from 1
int MinuteOfDay(DateTime time);

// These drop the rest, towards zero, and do not wrap.
inline int WholeDays(TimeSpan span) { return int(span / std::chrono::days(1)); }
inline int WholeHours(TimeSpan span) { return int(span / std::chrono::hours(1)); }

// What a span has beyond the next larger unit; negative for a negative span.
inline int HoursPart(TimeSpan span) { return int(span % std::chrono::days(1) / std::chrono::hours(1)); }
inline int MinutesPart(TimeSpan span) { return int(span % std::chrono::hours(1) / std::chrono::minutes(1)); }
inline int SecondsPart(TimeSpan span) { return int(span % std::chrono::minutes(1) / std::chrono::seconds(1)); }

// ISO 8601 to the second: "2025-03-09T18:05:00".
std::string FormatDateTime(DateTime time);
// Nothing for any other form, or a date that does not exist.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace engine
