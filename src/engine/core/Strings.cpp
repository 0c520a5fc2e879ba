/*
 * Cuts, joins, trims and rewrites text, and reads numbers from it. The number readers share one
 * template, which trims first and then wants all that is left to be the number; ToInt only turns
 * its empty answer into a failure.
 */
#include "engine/core/Strings.h"

#include <charconv>

#include "engine/core/Error.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // from_chars skips no blanks itself, so " 7" is read only thanks to this.
  text = Trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Left-over text counts as failure, as do overflow and empty text: "12px" stops after the 12 and
  // gives nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator is a piece even when empty: "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece that equals the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks alone must leave here, since substr throws when it starts at npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // Goes on behind the inserted text, so turning "a" into "aa" comes to an end.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

int ToInt(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) Fail("\"{}\" is not a whole number", text);
  return *number;
}

}  // namespace engine
