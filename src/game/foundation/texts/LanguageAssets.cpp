#include "game/foundation/texts/LanguageAssets.h"

#include "engine/core/Log.h"

namespace game {

void LanguageCfg::Describe(Fields& fields) {
  fields.Required("Key", Key)("English", English)("French", French)("Russian", Russian);
  fields("Chinese", Chinese)("ChineseTraditional", ChineseTraditional)("Japenese", Japenese);
}

const std::string& LanguageCfg::In(LanguageType language) const {
  const std::array columns{&Chinese, &English, &ChineseTraditional, &Japenese, &French, &Russian};
  return std::size_t(language) < columns.size() ? *columns[std::size_t(language)] : English;
}

void LanguageAssets::Describe(Fields& fields) {
  constexpr std::array kGroups{"languageCfgs",  "chapterLanguages", "weaponLanguages", "zombieLanguages",
                               "skinLanguages", "levelLanguages",   "roleLanguages",   "storeLanguages"};
  for (int group = 0; const char* name : kGroups) {
    std::vector<LanguageCfg> texts;
    fields(name, texts);
    IndexRows(fields, name, texts, allLanguageDic[LanguageModel(group++)], &LanguageCfg::Key);
  }
}

std::string LanguageAssets::GetValue(LanguageModel group, std::string_view key, LanguageType language) const {
  const auto* texts = FindRow(allLanguageDic, group);
  if (const LanguageCfg* text = texts ? FindRow(*texts, key) : nullptr) return text->In(language);
  Log::Error("语言包找不到 KEY 直接返回key::{}", key);
  return std::string(key);
}

}  // namespace game
