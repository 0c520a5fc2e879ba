/*
 * Reads the command line by using it up: each reader removes the words it understands from
 * `words`. RejectRest therefore has to come last, when whatever is left is unknown.
 */
#include "playtest/commands/Commands.h"

#include <nlohmann/json.hpp>

#include "engine/app/CommandLine.h"
#include "engine/core/Strings.h"

namespace playtest {

std::optional<std::string> Arguments::Option(std::string_view name) {
  const auto option = std::ranges::find(words, name);
  if (option == words.end()) return std::nullopt;
  // The name was the last word, so there is nothing after it to take.
  if (option + 1 == words.end()) Fail("{} needs a value", name);
  // Copied before the erase, which moves the later words into its place.
  std::string value = option[1];
  words.erase(option, option + 2);
  return value;
}

int Arguments::Number(std::string_view name, int fallback) {
  const auto text = Option(name);
  return text ? ToInt(*text) : fallback;
}

// Removes every copy, so a repeated flag does no harm, whereas a repeated option leaves its second
// copy for RejectRest.
bool Arguments::Flag(std::string_view name) { return std::erase(words, name) > 0; }

SessionOptions Arguments::CommonOptions() {
  SessionOptions options;
  options.seed = Number("--seed", 1);
  options.framesPerSecond = float(Number("--fps", 60));
  if (options.framesPerSecond < 1) Fail("--fps needs a number above 0");
  options.size = ParseSize(Option("--size").value_or("1280x720"));
  options.locale = Option("--lang").value_or("en");
  options.pictures = Option("--shots").value_or("");
  return options;
}

// Takes the first word left, whatever it is, so options that may precede it must be read earlier.
std::string Arguments::Positional(std::string_view what) {
  if (words.empty()) Fail("{} is missing", what);
  std::string word = words.front();
  words.erase(words.begin());
  return word;
}

void Arguments::RejectRest() const {
  if (!words.empty()) Fail("unknown argument \"{}\"", words.front());
}

bool ReportFaults(const Session& session, Json& report) {
  // Written even when empty.
  report["faults"] = session.faults;
  return session.faults.empty();
}

}  // namespace playtest
