/*
 * Renders one postcard for each level and one for the defend mode, loading every district model
 * once and sharing it between the jobs.
 */
#include "kit/Forge.h"
#include "postcards/Postcard.h"
#include "sheets/Shelf.h"

namespace forge {
namespace {

void MakePostcards(const Path& assets, const Path& resources) {
  const Survey survey = Survey::Read(assets / kSurveyFile);
  Shelf shelf(resources, survey);
  std::vector<Sheet>& sheets = shelf.levels;
  // With the defend sheet in front, index 0 is "defend" and level 1 lands on index 1, which the
  // file names rely on.
  sheets.insert(sheets.begin(), shelf.defend);

  std::map<std::string, Node> districts;
  for (const Sheet& sheet : sheets) {
    const std::string& district = sheet.place->district;
    // All loading happens before the parallel part, which then just reads the map.
    if (!districts.contains(district)) districts[district] = ReadModel(assets / kTownModels / (district + ".glb"));
  }
  ParallelFor(int(sheets.size()), [&](int number) {
    const Sheet& sheet = sheets[number];
    WritePng(assets / fmt::format("Sprites/level_{}.png", number == 0 ? "defend" : std::to_string(number)),
             Postcard(sheet, districts.at(sheet.place->district), resources));
  });
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) {
  return forge::RunWorkshop(argc, argv, [&](const forge::Path& assets) {
    if (argc < 3) engine::Fail("name the folder of the hand-written resources");
    forge::MakePostcards(assets, argv[2]);
  });
}
