/*
 * Finds the player's locale in the environment and maps a locale's name to one of the supported
 * languages. Both go through Subtags, so case, separators and encoding make no difference.
 */
#include "engine/platform/Locale.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/core/Strings.h"

namespace engine {
namespace {

// "zh_TW.UTF-8" becomes "zh" and "tw": the encoding or modifier is cut off first.
std::vector<std::string> Subtags(std::string_view locale) {
  std::string tag(locale.substr(0, locale.find_first_of(".@")));
  for (char& letter : tag) letter = letter == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(letter)));
  return Split(tag, '-');
}

// A script outranks a region: "zh-Hans-HK" is simplified, though "hk" alone means traditional.
bool WritesTraditionalChinese(const std::vector<std::string>& tags) {
  if (Contains(tags, "hans")) return false;
  return Contains(tags, "hant") || Contains(tags, "tw") || Contains(tags, "hk") || Contains(tags, "mo");
}

}  // namespace

std::string SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // Comparing the first subtag also catches "C.UTF-8", and the next variable is tried.
    const char* value = std::getenv(variable);
    // "C" and "POSIX" are set for the sake of scripts, and name no language.
    if (value != nullptr && !Contains(std::array{"", "c", "posix"}, Subtags(value).front())) return value;
  }
  return {};
}

SystemLanguage LanguageOf(std::string_view locale) {
  using enum SystemLanguage;
  const auto tags = Subtags(locale);
  const std::string& language = tags.front();
  if (language == "zh") return WritesTraditionalChinese(tags) ? ChineseTraditional : ChineseSimplified;
  if (language == "en") return English;
  if (language == "ja") return Japanese;
  if (language == "fr") return French;
  if (language == "ru") return Russian;
  return Other;
}

}  // namespace engine
