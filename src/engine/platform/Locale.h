#pragma once

#include <string>
#include <string_view>

namespace engine {

// The languages that we have fonts for.
enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional, Japanese, French, Russian, Other };

// The player's locale, such as "fr_FR.UTF-8"; empty when none is set.
std::string SystemLocale();

// Takes "zh_TW.UTF-8", "zh-Hant" and a plain "ja" alike.
SystemLanguage LanguageOf(std::string_view locale);

}  // namespace engine
