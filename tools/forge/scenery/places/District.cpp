/*
 * Lays a district out as a grid of lots with a rim of backdrop lots around it, and supplies the
 * shapes that lots share. LayOut names, places and seeds each lot before any builder runs on it,
 * and Enclosure later boxes in the finished grid.
 */
#include "scenery/places/District.h"

#include "kit/Mesh.h"

namespace forge {
namespace {

constexpr float kPavementWidth = 2, kEnclosureHeight = 90, kEnclosureThickness = 4;

// Depends on the name alone, so that changing one place leaves the others as they are.
std::uint64_t SeedOf(std::string_view name) {
  // Unsigned overflow wraps, so long names are fine. "AB" gives 65 * 131 + 66 = 8581.
  std::uint64_t seed = 0;
  for (const char letter : name) seed = seed * 131 + std::uint8_t(letter);
  return seed;
}

float InwardYaw(int column, int row, int columns) {
  // Columns are tested first, so a corner lot faces sideways.
  if (column < 0) return kFromLeft;
  if (column == columns) return kFromRight;
  return row < 0 ? 180 : 0;
}

}  // namespace

std::vector<Lot> LayOut(const District& district) {
  const int columns = district.columns, rows = int(district.plots.size()) / columns;
  std::vector<Lot> lots(std::size_t((columns + 2) * (rows + 2)));
  ParallelFor(int(lots.size()), [&](int index) {
    // The grid has one extra lot on each side, hence the - 1. With five columns a row holds seven
    // lots: index 0 is the rim corner (-1, -1), and index 8 is plot (0, 0).
    const int column = index % (columns + 2) - 1, row = index / (columns + 2) - 1;
    Lot& lot = lots[index];
    lot.backdrop = column < 0 || row < 0 || column == columns || row == rows;
    lot.name =
        lot.backdrop ? fmt::format("{}Rim{}", district.name, index) : district.plots[row * columns + column].name;
    lot.origin = district.origin + Vec3(column, 0, row) * kLotSize;
    lot.snowy = district.snowy;
    lot.dice = Dice(SeedOf(lot.name));
    const Site site(lot);
    // Turns the rim lot about its own centre, so it still covers the same square.
    if (lot.backdrop)
      return district.rim(site, site.At(kLotCentre, InwardYaw(column, row, columns)).At(-kLotCentre), row);
    district.streets(site);
    district.plots[row * columns + column].build(site);
  });
  return lots;
}

std::vector<Solid> Enclosure(const std::vector<Lot>& lots) {
  Bounds bounds;
  for (const Lot& lot : lots) {
    bounds.Include(lot.origin + kLotCorner + kUp * kWaterLevel);
    bounds.Include(lot.origin + kLotCorner + Vec3(kLotSize, kEnclosureHeight, kLotSize));
  }
  std::vector<Solid> walls;
  for (const Vec3& side : {kRight, -kRight, kForward, -kForward, kUp}) {
    // Along its own axis a wall takes the thickness, and along the other two the full extent.
    // There is no wall below.
    const Vec3 size = glm::mix(bounds.Extent(), Vec3(kEnclosureThickness), glm::abs(side));
    walls.push_back({bounds.Centre() + side * bounds.Extent() / 2.0F, size});
  }
  return walls;
}

std::array<Stretch, 4> Edges(Site s, float margin) {
  const float x = kPlotSize / 2 + margin, near = -margin, far = kPlotSize + margin;
  // The four stretches form a closed loop, each starting where the one before it ends. A negative
  // margin moves the loop inside the plot.
  return {s.Along(-x, near, x, near), s.Along(x, near, x, far), s.Along(x, far, -x, far), s.Along(-x, far, -x, near)};
}

void Pave(Site s, Paint street, Paint pavement, Paint plot) {
  // The largest sheet goes first, so the smaller ones leave a street and a 2 metre pavement
  // showing around the plot.
  for (const auto& [margin, paint] :
       {std::pair(kLotSize, street), std::pair(kPavementWidth, pavement), std::pair(0.0F, plot)}) {
    s.Pave(-kPlotSize / 2 - margin, -margin, kPlotSize / 2 + margin, kPlotSize + margin, paint);
  }
}

}  // namespace forge
