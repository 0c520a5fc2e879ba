/*
 * Gathers the texts of all language sheets by group and key, and remembers which sheet held which
 * group. Describe runs once for each sheet and adds to the maps; GetValue and Has look texts up
 * there, and PlaceOf turns the remembered sheets into a place for error messages.
 */
#include "game/foundation/texts/LanguageAssets.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"

namespace game {

void LanguageCfg::Describe(Fields& fields) {
  // The key and these three languages must be present in a row; the others may be left out.
  fields.Required("Key", Key)("English", English)("French", French)("Russian", Russian);
  fields("Chinese", Chinese)("ChineseTraditional", ChineseTraditional)("Japenese", Japenese);
}

const std::string& LanguageCfg::In(LanguageType language) const {
  // The order must follow the values of LanguageType, which serve as the index. A value past the
  // end gets English.
  const std::array columns{&Chinese, &English, &ChineseTraditional, &Japenese, &French, &Russian};
  return std::size_t(language) < columns.size() ? *columns[std::size_t(language)] : English;
}

namespace {

// The position of a name is its LanguageModel value, both in reading and in PlaceOf, so neither
// order can change alone.
constexpr std::array kGroups{"languageCfgs",  "chapterLanguages", "weaponLanguages", "zombieLanguages",
                             "skinLanguages", "levelLanguages",   "roleLanguages",   "storeLanguages"};

// "DataAssets/Language/Arsenal.json" for its list at "languageCfgs".
std::string SheetOf(const Value& list, std::string_view name) {
  const std::string place = list.Where();
  // Cuts the list's name and the two characters that part it from the file: 12 + 2 for
  // "languageCfgs".
  return place.substr(0, place.size() - name.size() - 2);
}

// "DataAssets/Language/{Arsenal.json, Common.json}" for sheets of one folder.
std::string ListSheets(const std::vector<std::string>& sheets) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the folder is empty.
  const std::string folder = sheets.front().substr(0, sheets.front().rfind('/') + 1);
  std::vector<std::string_view> names;
  for (const std::string& sheet : sheets) {
    // A sheet from elsewhere or from a subfolder cannot be shortened, so all are listed with their
    // full paths.
    if (!sheet.starts_with(folder) || sheet.find('/', folder.size()) != std::string::npos)
      return fmt::format("{}", fmt::join(sheets, ", "));
    names.push_back(std::string_view(sheet).substr(folder.size()));
  }
  return fmt::format("{}{{{}}}", folder, fmt::join(names, ", "));
}

}  // namespace

void LanguageAssets::Describe(Fields& fields) {
  if (fields.IsReading()) sheets.push_back(fields.Where());
  for (int group = 0; const char* name : kGroups) {
    std::vector<LanguageCfg> texts;
    const auto list = fields.Take(name);
    if (list) Read(*list, texts);
    if (list) sheetsOf[LanguageModel(group)].push_back(SheetOf(*list, name));
    // The group moves on only here, after its last use for this name. A list that is absent
    // indexes no rows.
    IndexRows(fields, name, texts, allLanguageDic[LanguageModel(group++)], &LanguageCfg::Key);
  }
}

std::string LanguageAssets::GetValue(LanguageModel group, std::string_view key, LanguageType language,
                                     const Asker& askedBy) const {
  const auto* texts = FindRow(allLanguageDic, group);
  if (const LanguageCfg* text = texts ? FindRow(*texts, key) : nullptr) return text->In(language);
  Log::Error("{}: there is no text \"{}\"{}", PlaceOf(group), key, askedBy ? ", which " + askedBy() + " asks for" : "");
  return std::string(key);
}

bool LanguageAssets::Has(LanguageModel group, std::string_view key) const {
  const auto* texts = FindRow(allLanguageDic, group);
  return texts && FindRow(*texts, key);
}

// A group that several sheets share is named with each of them, as any may be the one that lost the text.
std::string LanguageAssets::PlaceOf(LanguageModel group) const {
  const std::string_view name = kGroups.at(std::size_t(group));
  // A group that no sheet holds is missing from all of them.
  const auto* holders = FindRow(sheetsOf, group);
  const std::vector<std::string>& named = holders && !holders->empty() ? *holders : sheets;
  if (named.empty()) return fmt::format("DataAssets/Language: {}", name);
  return fmt::format("{}: {}", named.size() == 1 ? named.front() : ListSheets(named), name);
}

}  // namespace game
