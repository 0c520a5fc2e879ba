#include "game/foundation/texts/LanguageText.h"

#include "engine/ui/Text.h"
#include "game/foundation/tables/TableFiles.h"
#include "game/foundation/texts/Texts.h"

namespace game {

REGISTER_COMPONENT(LanguageText);
REGISTER_COMPONENT(LanguageTxt_StartUp);

void LanguageText::UpdateLanguage() { Get<Text>()->Set(Translation()); }

// The key may be what a template got wrong, as much as a sheet.
std::string LanguageText::AskedBy() const { return Owner().Where(fmt::format("/{}/content", TypeName(typeid(*this)))); }

std::string LanguageText::Translation() const {
  return GetText(languageModel, content, [this] { return AskedBy(); });
}

std::string LanguageTxt_StartUp::Translation() const {
  return ReadStartTexts().GetValue(languageModel, content, SystemLanguageType(), [this] { return AskedBy(); });
}

}  // namespace game
