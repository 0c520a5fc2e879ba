#include "game/foundation/texts/LanguageText.h"

#include "engine/ui/Text.h"
#include "game/foundation/tables/TableFiles.h"
#include "game/foundation/texts/Texts.h"

namespace game {

REGISTER_COMPONENT(LanguageText);
REGISTER_COMPONENT(LanguageTxt_StartUp);

void LanguageText::UpdateLanguage() { Get<Text>()->Set(Translation()); }

std::string LanguageText::Translation() const { return GetText(languageModel, content); }

std::string LanguageTxt_StartUp::Translation() const {
  return ReadStartTexts().GetValue(languageModel, content, SystemLanguageType());
}

}  // namespace game
