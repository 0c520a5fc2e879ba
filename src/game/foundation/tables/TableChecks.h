#pragma once

#include "game/foundation/tables/Tables.h"

namespace game {

using TableSheets = std::map<std::string, std::vector<Document>>;  // table name → its sheets, as read

// What one table says of another's rows: the texts that each weapon, character, skin and store row is shown with, and
// the rows that weapons and packs name. Found at load, and named at the row whose id is wrong or its text missing,
// where the game would only find it as it shows that row and name the other table.
void CheckAcrossTables(const TableSet& tables, const TableSheets& sheets);

}  // namespace game
