/*
 * Checks the hand-written sheets, then turns them into level tables, intro clips and a list of
 * camera views. Compile sets the order: the survey is read first because the shelf is built from
 * it, Inspect judges the levels and the defend sheet, and the outputs are written last.
 */
#include "engine/core/Strings.h"
#include "kit/Forge.h"
#include "sheets/Inspector.h"
#include "sheets/Shelf.h"
#include "sheets/Tables.h"

namespace forge {
namespace {

void Inspect(const Shelf& shelf, const Path& assets) {
  const NavSurface surface{ReadFile(assets / kTownNavigation), kTownNavigation};
  // Faults of all sheets are gathered before failing, so one run reports them together.
  std::vector<std::string> faults;
  const auto inspect = [&](const Sheet& sheet) {
    std::ranges::move(Inspector(sheet, surface).Faults(), std::back_inserter(faults));
  };
  std::ranges::for_each(shelf.levels, inspect);
  inspect(shelf.defend);
  if (!faults.empty()) Fail("the sheets have faults\n{}", Join(faults, "\n"));
}

// The slow postcards are made again when this file changes, so it is left alone while their views stay the same.
void NoteViews(const Shelf& shelf, const Path& file) {
  std::string views;
  const auto note = [&](const Sheet& sheet) {
    // angles.z is not noted, so a change of it alone leaves the file as it is.
    const Vec3 eye = sheet.CameraPosition(), angles = sheet.CameraAngles();
    views += fmt::format("{} {} {} {} {} {}\n", sheet.weather, eye.x, eye.y, eye.z, angles.x, angles.y);
  };
  std::ranges::for_each(shelf.levels, note);
  note(shelf.defend);
  // exists comes first so that a missing list is written without an attempt to read it.
  if (!exists(file) || ReadFile(file) != views) WriteFile(file, views);
}

void Compile(const Path& assets, const Path& resources, const Path& views) {
  const Survey survey = Survey::Read(assets / kSurveyFile);
  const Shelf shelf(resources, survey);
  // Stands before the first WriteFile, so faults are reported before an output is touched.
  Inspect(shelf, assets);
  WriteFile(assets / "DataAssets/Level.json", LevelTable(shelf.levels));
  WriteFile(assets / "DataAssets/PlayingMethod.json", PlayingMethodTable(shelf.defend));
  WriteFile(assets / "Clips/Intros.json", IntroClips(shelf.levels));
  NoteViews(shelf, views);
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) {
  return forge::RunWorkshop(argc, argv, [&](const forge::Path& assets) {
    if (argc < 4) engine::Fail("name the folder of the hand-written resources, and the file for the list of views");
    forge::Compile(assets, argv[2], argv[3]);
  });
}
