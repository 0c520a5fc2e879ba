#pragma once

#include "game/foundation/tables/Tables.h"

namespace game {

using TableTexts = std::map<std::string, std::string>;  // table name → JSON

// Reads each table from `replacements`, or else from the built-in DataAssets. Throws, naming file and field.
TableSet ReadTables(const TableTexts& replacements = {});
// Only the sheet that the start screen needs.
LanguageAssets ReadStartTexts();

}  // namespace game
