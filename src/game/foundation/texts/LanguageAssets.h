#pragma once

#include <functional>

#include "game/foundation/catalogues/Rows.h"

namespace game {

struct LanguageCfg {
  void Describe(Fields& fields);
  const std::string& In(LanguageType language) const;

  std::string Key;
  std::string Chinese;
  std::string English;
  std::string ChineseTraditional;
  std::string Japenese;
  std::string French;
  std::string Russian;
};

// Every text, by group and key. Reading a further sheet adds to what it holds.
class LanguageAssets {
 public:
  void Describe(Fields& fields);

  // A missing key is logged, with the place that `askedBy` tells if given, and answers itself. An empty text stays
  // empty.
  using Asker = std::function<std::string()>;
  std::string GetValue(LanguageModel group, std::string_view key, const Asker& askedBy = nullptr) const {
    return GetValue(group, key, languageType, askedBy);
  }
  std::string GetValue(LanguageModel group, std::string_view key, LanguageType language,
                       const Asker& askedBy = nullptr) const;

  bool Has(LanguageModel group, std::string_view key) const;
  // The sheets that hold a group, as errors name them.
  std::string PlaceOf(LanguageModel group) const;

  LanguageType languageType = LanguageType::English;
  std::map<LanguageModel, RowsById<LanguageCfg>> allLanguageDic;
  std::map<LanguageModel, std::vector<std::string>> sheetsOf;  // the files that hold a list of each group
  std::vector<std::string> sheets;                             // all that were read
};

}  // namespace game
