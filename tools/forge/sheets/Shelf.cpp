/*
 * Loads the level sheets in order from number 01, stopping at the first gap, and then the defend
 * sheet.
 */
#include "sheets/Shelf.h"

namespace forge {

Shelf::Shelf(const Path& resources, const Survey& survey) {
  const auto read = [&](const std::string& file) { return Sheet::Parse(ReadFile(resources / file), file, survey); };
  // With two levels loaded this names Levels/03.sheet, so the list must grow between calls.
  const auto next = [this] { return fmt::format("Levels/{:02}.sheet", levels.size() + 1); };
  while (exists(resources / next())) levels.push_back(read(next()));
  defend = read("Levels/defend.sheet");
}

}  // namespace forge
