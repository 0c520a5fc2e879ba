#include <map>

#include "figures/Figure.h"
#include "figures/Portraits.h"

namespace forge {
namespace {

struct Sitting {
  std::string id;  // in the tables
  const Stance& stance;
};

const std::map<std::string, Sitting> kSittings{
    {"John", {"10001", kAtEase}},         {"Alice", {"10002", kHandsOnHips}}, {"Blake", {"10003", kAtEase}},
    {"Hawkins", {"10004", kHandsOnHips}}, {"Carter", {"10005", kFistRaised}}, {"20001", {"20001", kLurch}},
    {"20002", {"20002", kLurch}},         {"20003", {"20003", kRoar}},        {"20004", {"20004", kRoar}},
    {"30001", {"30001", kRoar}},          {"30002", {"30002", kRoar}},
};

void WritePortraits(const Path& sprites, const Design& design, const Node& figure) {
  const auto sitting = kSittings.find(design.id);
  if (sitting == kSittings.end()) return;
  const std::string file = sitting->second.id + ".png";
  const Node posed = Posed(figure, sitting->second.stance);
  const bool hero = design.role == Role::Hero;
  WritePng(sprites / ((hero ? "roleFull_" : "zombie_") + file), FullPortrait(posed));
  if (hero) WritePng(sprites / ("role_" + file), BustPortrait(posed));
}

void MakeFigures(const Path& folder) {
  std::vector<Design> cast;
  for (const auto& group : {Heroes(), Monsters(), Zombies(), People()})
    cast.insert(cast.end(), group.begin(), group.end());
  ParallelFor(int(cast.size()), [&](int index) {
    const Node figure = BuildFigure(cast[index]);
    WriteModel(folder / "Models/Figures" / (cast[index].id + ".glb"), figure);
    WritePortraits(folder / "Sprites", cast[index], figure);
  });
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) { return forge::RunWorkshop(argc, argv, forge::MakeFigures); }
