#pragma once

#include "engine/core/Files.h"
#include "sheets/Sheet.h"

namespace forge {

// All the sheets in the folder of the hand-written resources.
struct Shelf {
  Shelf(const Path& resources, const Survey& survey);

  std::vector<Sheet> levels;
  Sheet defend;
};

}  // namespace forge
