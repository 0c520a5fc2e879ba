

/*
 * Builds the figures of all four groups and writes a model and portraits for each into the folder
 * named on the command line.
 */
#include "figures/Figure.h"
#include "figures/Portraits.h"

namespace forge {
namespace {

void MakeFigures(const Path& folder) {
  std::vector<Design> cast;
  for (const auto& group : {Heroes(), Monsters(), Zombies(), People()})
    cast.insert(cast.end(), group.begin(), group.end());
  // Each index touches its own entry and model file.
  ParallelFor(int(cast.size()), [&](int index) {
    const Node figure = BuildFigure(cast[index]);
    WriteModel(folder / "Models/Figures" / (cast[index].id + ".glb"), figure);
    WritePortraits(folder, cast[index], figure);
  });
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) { return forge::RunWorkshop(argc, argv, forge::MakeFigures); }
