/*
 * Checks which language LanguageOf reads from a locale name, in both the underscore and the hyphen
 * form.
 */
#include "engine/platform/Locale.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LocaleTest, FindsTheLanguageAndItsScript) {
  using enum SystemLanguage;
  // For Chinese, the script or region decides between the two results, and zh alone counts as
  // simplified. In zh-Hans-HK the script is given, and in en_HK the region changes nothing. fry
  // shows that a match on the first two letters, fr, isn't enough.
  const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                          {"zh", ChineseSimplified},
                                                          {"zh-Hans-HK", ChineseSimplified},
                                                          {"zh_TW.UTF-8", ChineseTraditional},
                                                          {"zh-Hant", ChineseTraditional},
                                                          {"ja_JP", Japanese},
                                                          {"fr@euro", French},
                                                          {"ru_RU.KOI8-R", Russian},
                                                          {"en_HK", English},
                                                          {"fry", Other},
                                                          {"", Other}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOf(locale), language) << locale;
}

}  // namespace
}  // namespace engine
