/*
 * Reads every table into one set, taking each from the given replacements or else from the
 * built-in assets. The sheets of a table are read one after another into the same object, and are
 * kept until CheckAcrossTables has compared the finished tables.
 */
#include "game/foundation/tables/TableFiles.h"

#include "engine/core/Files.h"
#include "game/foundation/tables/TableChecks.h"

namespace game {
namespace {

// A built-in table is one file, or a folder of sheets that add up to it.
std::vector<Document> SheetsOf(const std::string& table, const TableTexts& replacements) {
  // A replacement stands for the whole table, so built-in sheets are not mixed into it.
  if (const std::string* text = FindRow(replacements, table)) return {Document::Parse(*text, table + ".json")};
  const std::string path = "DataAssets/" + table;
  std::vector<Document> sheets;
  for (const std::string& sheet : ListAssets(path, ".json")) {
    sheets.push_back(Document::FromAsset(fmt::format("{}/{}.json", path, sheet)));
  }
  // No sheets in a folder means that the table is a single file.
  if (sheets.empty()) sheets.push_back(Document::FromAsset(path + ".json"));
  return sheets;
}

}  // namespace

TableSet ReadTables(const TableTexts& replacements) {
  TableSet tables;
  TableSheets sheets;
  const auto read = [&](const std::string& name, auto& table, const std::function<void()>& derive = {}) {
    // The loop runs over the stored vector, not a temporary, so the documents remain for the check
    // at the end.
    for (const Document& sheet : sheets[name] = SheetsOf(name, replacements)) {
      Read(sheet.Root(), table);
      try {
        // Runs after each sheet, so an error in what is made from the table is reported at the
        // sheet that brought it about.
        if (derive) derive();
      } catch (const EngineError& error) {
        sheet.Root().Reject(error.what());
      }
    }
  };
  read("GameConfig", tables.gameconfigAssets, [&] { tables.gameConfig = tables.gameconfigAssets.GetGameConfig(); });
  read("Level", tables.dataAssetsManager2);
  read("PlayingMethod", tables.playingMethodConfig);
  read("Language", tables.languageAssets);
  read("Skin", tables.skinAssets, [&] { tables.skinMgr = tables.skinAssets.GetSkinMgr(); });
  read("Arsenal", tables.arsenalAssets);
  read("Weather", tables.weatherAssets);
  read("ZombieCharacters", tables.zombieCharacterAssets);
  read("PropInfo", tables.propAssets);
  read("Role", tables.roleAssets);
  read("Store", tables.storeAssets);
  // Needs all the tables, as weapons, for example, refer to both skins and texts.
  CheckAcrossTables(tables, sheets);
  return tables;
}

LanguageAssets ReadStartTexts() {
  return ReadAs<LanguageAssets>(Document::FromAsset("DataAssets/Language/Start.json").Root());
}

}  // namespace game
