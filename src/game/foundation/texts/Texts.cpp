/*
 * Connects the system's language with the text tables and the fonts, and looks texts up in the
 * player's language. GetText needs the tables to be loaded, while SystemLanguageType works without
 * them and so also serves the start screen.
 */
#include "game/foundation/texts/Texts.h"

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/ui/Interface.h"
#include "game/foundation/tables/Tables.h"

namespace game {

LanguageType SystemLanguageType() {
  switch (Application::Language()) {
    case SystemLanguage::ChineseSimplified:
      return LanguageType::Chinese;
    case SystemLanguage::ChineseTraditional:
      return LanguageType::ChineseTraditional;
    case SystemLanguage::Japanese:
      return LanguageType::Japenese;
    case SystemLanguage::French:
      return LanguageType::French;
    case SystemLanguage::Russian:
      return LanguageType::Russian;
    default:
      return LanguageType::English;
  }
}

void UseFontsOf(LanguageType language) {
  CjkStyle& style = Interface::Get().fonts.cjkStyle;
  // Japanese is told apart first and Traditional Chinese overrides the result after; every other
  // language, English included, draws shared characters in the Simplified Chinese style.
  style = language == LanguageType::Japenese ? CjkStyle::Japanese : CjkStyle::SimplifiedChinese;
  if (language == LanguageType::ChineseTraditional) style = CjkStyle::TraditionalChinese;
}

std::string GetText(LanguageModel group, std::string_view key, const std::function<std::string()>& askedBy) {
  return Tables().languageAssets.GetValue(group, key, askedBy);
}

std::string FillIn(std::string text, const std::string& value) { return Replace(std::move(text), "{0}", value); }

}  // namespace game
