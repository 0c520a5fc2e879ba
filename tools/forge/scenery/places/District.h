#pragma once

#include "scenery/site/Site.h"

namespace forge {

struct Plot {
  std::string_view name;
  void (*build)(Site);
};

// A grid of lots on which levels are played, inside a ring of lots that only fill the view.
struct District {
  std::string_view name;
  Vec3 origin;
  int columns;
  std::vector<Plot> plots;  // row by row, from the one nearest to -Z
  // Lays the ground and the streets round a plot.
  void (*streets)(Site);
  // Builds a lot of the ring in that row; `inward` is the same lot turned to face the district.
  void (*rim)(Site lot, Site inward, int row);
  bool snowy = false;
};

District Suburb();
District OldTown();
District Harbour();
District Checkpoint();

std::vector<Lot> LayOut(const District& district);
// The walls and the lid that catch every shot which would leave the district.
std::vector<Solid> Enclosure(const std::vector<Lot>& lots);

// The four edges of a plot, `margin` outside it, each facing outwards.
std::array<Stretch, 4> Edges(Site s, float margin);
// Paves the street, a pavement along the plot, and the plot.
void Pave(Site s, Paint street, Paint pavement, Paint plot);

}  // namespace forge
