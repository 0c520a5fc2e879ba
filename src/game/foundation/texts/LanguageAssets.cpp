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

namespace {

constexpr std::array kGroups{"languageCfgs",  "chapterLanguages", "weaponLanguages", "zombieLanguages",
                             "skinLanguages", "levelLanguages",   "roleLanguages",   "storeLanguages"};

}  // namespace

void LanguageAssets::Describe(Fields& fields) {
  for (int group = 0; const char* name : kGroups) {
    std::vector<LanguageCfg> texts;
    const auto list = fields.Take(name);
    if (list) Read(*list, texts);
    if (list) sheetsOf[LanguageModel(group)].push_back(list->Where());
    IndexRows(fields, name, texts, allLanguageDic[LanguageModel(group++)], &LanguageCfg::Key);
  }
}

std::string LanguageAssets::GetValue(LanguageModel group, std::string_view key, LanguageType language) const {
  const auto* texts = FindRow(allLanguageDic, group);
  if (const LanguageCfg* text = texts ? FindRow(*texts, key) : nullptr) return text->In(language);
  // A group that one sheet holds is named with it; one that several share, only by its name.
  const auto* sheets = FindRow(sheetsOf, group);
  const std::string place = sheets && sheets->size() == 1
                                ? sheets->front()
                                : fmt::format("DataAssets/Language: {}", kGroups.at(std::size_t(group)));
  Log::Error("{}: there is no text \"{}\"", place, key);
  return std::string(key);
}

}  // namespace game
