/*
 * Builds the town's files: a model for each district, the atlas they share, the navigation mesh
 * and the survey. MakeTown lays out a district, records its places in the survey and then turns
 * the lots into a model. Navigation reads the finished survey, so it has to wait until the last
 * district is in.
 */
#include "engine/nav/mesh/NavBake.h"
#include "scenery/atlas/Brush.h"
#include "scenery/places/District.h"

namespace forge {
namespace {

constexpr std::string_view kAtlasFile = "Atlas.png";
// In the street before every plot; all ground that can be walked to from there is kept.
constexpr Vec3 kStreetCorner{-34, 0, -4};
constexpr float kNavigationRange = 70;

Image PaintAtlas() {
  Brush brush;
  for (const auto paint : {PaintGrains, PaintOpenings, PaintFittings, PaintSigns}) paint(brush);
  return brush.Picture();
}

// Takes the solids by value, so the lot keeps its own in local coordinates.
std::vector<Solid> InWorld(std::vector<Solid> solids, const Lot& lot) {
  for (Solid& solid : solids) solid.centre += lot.origin;
  return solids;
}

void Append(std::vector<Solid>& to, const std::vector<Solid>& more) { to.insert(to.end(), more.begin(), more.end()); }

Place PlaceOf(const Lot& lot, std::string_view district) {
  Place place{std::string(district), lot.origin, lot.marks, InWorld(lot.solids, lot)};
  Append(place.solids, InWorld(lot.ground.Slabs(), lot));
  for (auto& [name, mark] : place.marks) mark.position += lot.origin;
  return place;
}

Node ModelOf(std::string_view name, std::vector<Lot>& lots) {
  const Material material{.name = "Town", .textureUri = std::string(kAtlasFile)};
  std::vector<std::vector<Node>> chunks(lots.size());
  // Each task writes to its own slot of a vector that already has its full size, so no lock is
  // needed. Joining the slots afterwards keeps the nodes in lot order, whichever task ends first.
  ParallelFor(int(lots.size()), [&](int index) { chunks[index] = Finish(lots[index], material); });

  Node model{.name = std::string(name)};
  Node& culled = model.Add({.name = "Chunks"});
  for (std::vector<Node>& nodes : chunks) std::ranges::move(nodes, std::back_inserter(culled.children));
  std::vector<Solid> ground;
  // Rim lots count here too, although MakeTown leaves them out of the survey.
  for (const Lot& lot : lots) Append(ground, InWorld(lot.ground.Slabs(), lot));
  model.Add({.name = "Ground", .extras = ColliderFields(ground)});
  model.Add({.name = "Backdrop", .extras = ColliderFields(Enclosure(lots))});
  return model;
}

std::string Navigation(const Survey& survey) {
  NavSource source{.range = kNavigationRange};
  for (const auto& [name, place] : survey.places) {
    for (const Solid& solid : place.solids) source.AddBox(solid.centre, solid.size, solid.rotation);
    // The street corner is local and needs the origin; for Gatehouse, at (-560, 0, -400), the seed
    // is (-594, 0, -404). Solids and marks were already moved by PlaceOf, and adding the origin
    // again would shift them twice.
    source.seeds.push_back(place.origin + kStreetCorner);
    for (const auto& [markName, mark] : place.marks) {
      if (mark.kind == MarkKind::Deck) source.seeds.push_back(mark.position);
    }
  }
  return BakeNavMesh(source);
}

void MakeTown(const Path& folder) {
  Survey survey;
  for (const District& district : {Suburb(), OldTown(), Harbour(), Checkpoint()}) {
    std::vector<Lot> lots = LayOut(district);
    for (const Lot& lot : lots) {
      // Places are keyed by name alone, so a name must be unique across all four districts or the
      // later place replaces the earlier.
      if (!lot.backdrop) survey.places[lot.name] = PlaceOf(lot, district.name);
    }
    WriteModel(folder / kTownModels / fmt::format("{}.glb", district.name), ModelOf(district.name, lots));
  }
  // The material names the atlas without a folder, so the picture has to lie beside the models.
  WritePng(folder / kTownModels / kAtlasFile, PaintAtlas());
  WriteFile(folder / kTownNavigation, Navigation(survey));
  survey.Write(folder / kSurveyFile);
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) { return forge::RunWorkshop(argc, argv, forge::MakeTown); }
