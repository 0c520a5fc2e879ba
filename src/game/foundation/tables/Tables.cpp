/*
 * Holds the run's table set, which is empty until AdoptTables fills it; Tables hands out a
 * reference and fails before that.
 */
#include "game/foundation/tables/Tables.h"

#include "engine/core/PerRun.h"
#include "game/foundation/texts/Texts.h"

namespace game {
namespace {

PerRun<std::optional<TableSet>> loaded;

}  // namespace

void TableSet::InitCatalogues(std::function<int()> completeLevel) {
  arsenalAssets.Init();
  propAssets.Init(std::move(completeLevel));
  roleAssets.Init();
}

TableSet& Tables() {
  if (!TablesLoaded()) Fail("the tables are not loaded");
  return **loaded;
}

bool TablesLoaded() { return loaded->has_value(); }

void AdoptTables(TableSet tables) {
  // The language is taken from the system here, not from the sheets.
  loaded->emplace(std::move(tables)).languageAssets.languageType = SystemLanguageType();
}

}  // namespace game
