#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "levels/Postcard.h"
#include "sheets/Inspector.h"
#include "sheets/Tables.h"

namespace forge {
namespace {

class LevelShop {
 public:
  LevelShop(Path assets, Path resources) : assets(std::move(assets)), resources(std::move(resources)) {}

  void Make() {
    std::vector<Sheet> levels;
    while (exists(resources / FileOf(Numbered(levels.size())))) levels.push_back(Read(Numbered(levels.size())));
    const Sheet defend = Read("defend");
    if (!faults.empty()) Fail("the sheets have faults\n{}", Join(faults, "\n"));

    WriteFile(assets / "DataAssets/Level.json", LevelTable(levels));
    WriteFile(assets / "DataAssets/PlayingMethod.json", PlayingMethodTable(defend));
    WriteFile(assets / "Clips/Intros.json", IntroClips(levels));
    Picture(defend, "defend");
    ParallelFor(int(levels.size()), [&](int index) { Picture(levels[index], std::to_string(index + 1)); });
  }

 private:
  static std::string Numbered(std::size_t index) { return fmt::format("{:02}", index + 1); }
  static std::string FileOf(std::string_view name) { return fmt::format("Levels/{}.sheet", name); }

  Sheet Read(std::string_view name) {
    Sheet sheet = Sheet::Parse(ReadFile(resources / FileOf(name)), FileOf(name), survey);
    std::ranges::move(Inspector(sheet, surface).Faults(), std::back_inserter(faults));
    const std::string& district = sheet.place->district;
    if (!districts.contains(district)) districts[district] = ReadModel(assets / kTownModels / (district + ".glb"));
    return sheet;
  }

  void Picture(const Sheet& sheet, std::string_view name) const {
    WritePng(assets / fmt::format("Sprites/level_{}.png", name),
             Postcard(sheet, districts.at(sheet.place->district), resources));
  }

  const Path assets, resources;
  const Survey survey = Survey::Read(assets / kSurveyFile);
  const NavSurface surface{ReadFile(assets / kTownNavigation), kTownNavigation};
  std::map<std::string, Node> districts;
  std::vector<std::string> faults;
};

}  // namespace
}  // namespace forge

int main(int argc, char** argv) {
  return forge::RunWorkshop(argc, argv, [&](const forge::Path& assets) {
    if (argc < 3) engine::Fail("name the folder of the hand-written resources");
    forge::LevelShop(assets, argv[2]).Make();
  });
}
