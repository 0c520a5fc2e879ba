/*
 * Turns wall clock times into calendar parts and text, and back. ParseDateTime leans on
 * FormatDateTime: it reads leniently, then accepts only a text that formats back to itself.
 */
#include "engine/platform/DateTime.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace engine {
namespace {

std::chrono::year_month_day CalendarDate(DateTime time) {
  // Flooring, unlike a cast, also finds the right day for times before 1970.
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

}  // namespace

int DayOfMonth(DateTime time) { return int(unsigned(CalendarDate(time).day())); }

// 18:05 gives 1085.
int MinuteOfDay(DateTime time) { return int((time - DateOf(time)) / std::chrono::minutes(1)); }

std::string FormatDateTime(DateTime time) {
  const auto date = CalendarDate(time);
  const TimeSpan ofDay = time - DateOf(time);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), HoursPart(ofDay), MinutesPart(ofDay), SecondsPart(ofDay));
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  // The fixed length keeps all the substrings below within the text.
  if (text.size() != std::string_view("YYYY-MM-DDThh:mm:ss").size()) return {};
  // An unreadable number becomes 0 and is caught by a later check.
  const auto number = [text](size_t start, size_t digits) { return ParseInt(text.substr(start, digits)).value_or(0); };
  const auto date = year(number(0, 4)) / number(5, 2) / number(8, 2);
  if (!date.ok()) return {};

  // Excess carries over: 10:61 becomes 11:01, which no longer matches the text.
  const DateTime time = local_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
  // A wrong separator, a letter or a 61st minute does not come back as it was written.
  if (FormatDateTime(time) != text) return {};
  return time;
}

}  // namespace engine
