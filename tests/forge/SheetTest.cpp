/*
 * Checks how a level written as a short text sheet is parsed, inspected for faults and turned into
 * a table. Yard describes a small place of boxes and named marks; the fixture bakes a navigation
 * mesh from it and hands both to the inspector. One test breaks a sound sheet in one spot at a
 * time and looks for the fault. The other reads the generated table back.
 */
#include <gtest/gtest.h>

#include "engine/core/Document.h"
#include "engine/core/Strings.h"
#include "engine/nav/mesh/NavBake.h"
#include "sheets/Inspector.h"
#include "sheets/Tables.h"

namespace forge {
namespace {

// Away from zero, so that a mix-up of place and world coordinates shows in the results.
constexpr Vec3 kOrigin{100, 0, 200};

// The expected faults cite lines of this text, counted from the place line as 1. A line added or
// removed here shifts the numbers in the cases.
constexpr std::string_view kSound = R"(place Yard
weather 2
award 300 10
stars unhurt heads 2
stand 0,2 facing 0,1.48,30
flight 0,8,20 watching 0,30  # line 6
barrels 1,12
wave
  from corner 3 fast walk walk sprint every 4 after 2
wave
  move 0,6
  standing dock
)";

// A yard with a wall to hide behind, a raised dock, a locked pen and a long screen on the right.
Survey Yard() {
  Place yard{.origin = kOrigin};
  // The base is the middle of the underside, and the solid's centre lies half its height above it.
  const auto block = [&](Vec3 base, Vec3 size) { yard.solids.push_back({kOrigin + base + kUp * size.y / 2.0F, size}); };
  block({0, -2, 20}, {50, 2, 50});
  block({-5, 0, 18}, {6, 3, 1});
  block({4, 0, 24}, {4, 1.2F, 4});
  block({15, 0, 22}, {1, 3, 36});
  // Four walls, each 3 from the middle and 7 long, overlap at the corners and leave the pen no way
  // out.
  for (const float side : {-3.0F, 3.0F}) {
    block({-15 + side, 0, 30}, {1, 4, 7});
    block({-15, 0, 30 + side}, {7, 4, 1});
  }
  yard.marks = {{"corner", {MarkKind::Stand, kOrigin + Vec3(-5, 0, 20)}},
                {"open", {MarkKind::Stand, kOrigin + Vec3(0, 0, 20)}},
                {"dock", {MarkKind::Deck, kOrigin + Vec3(4, 1.2F, 24)}},
                {"pen", {MarkKind::ClimbHole, kOrigin + Vec3(-15, 0, 30)}},
                {"screen", {MarkKind::Stand, kOrigin + Vec3(18, 0, 26)}}};
  return {{{"Yard", yard}}};
}

class SheetTest : public testing::Test {
 protected:
  std::string Bake() const {
    const Place& yard = survey.places.at("Yard");
    // The dock and the pen are cut off from the yard floor, so each gets a seed of its own.
    NavSource source{.seeds = {kOrigin, yard.marks.at("dock").position, yard.marks.at("pen").position}};
    for (const Solid& solid : yard.solids) source.AddBox(solid.centre, solid.size);
    return BakeNavMesh(source);
  }

  std::string FaultsOf(std::string_view text) const {
    try {
      // Parse errors arrive as exceptions and inspection faults as a list. Both end up as text, so
      // the cases need not tell them apart.
      return Join(Inspector(Sheet::Parse(text, "x", survey), surface).Faults(), "\n");
    } catch (const EngineError& error) {
      return error.what();
    }
  }

  // Has to be declared before the surface: members are initialised in this order, and Bake reads
  // the survey.
  const Survey survey = Yard();
  const NavSurface surface{Bake(), "yard"};
};

TEST_F(SheetTest, NamesTheLineOfEachFault) {
  // The sheet must be faultless before it is broken, or a case could pass on a fault that was
  // there already.
  ASSERT_EQ(FaultsOf(kSound), "");
  const struct {
    std::string_view sound, broken, fault;
  } cases[] = {
      {"Yard", "Moon", "x:1: the town has no place"},
      {"weather 2", "weather 6", "x: a level needs a weather"},
      {"heads 2", "heads two", "x:4: \"two\" is not a whole number"},
      {"heads 2", "holds 1", "x:5: \"holds\" needs a line"},
      {"from corner", "from cellar", "x:9: the place has no mark"},
      {"after 2", "after 2 please", "x:9: \"please\" does not belong"},
      {"weather 2", "weather 2\nhidden", "x:6: zombies that ignore the player need"},
      {"stand 0,2", "stand 0,3,2", "x:5: the player has no floor"},
      {"0,8,20 watching", "-6,2,22 watching", "x:6: the flight runs into"},
      {"barrels 1,12", "barrels -6,20", "x:7: the barrel at -6,20"},
      {"barrels 1,12", "barrels 1,12\nbarriers 1,10", "x:7: the barrel at 1,12"},
      {"barrels 1,12", "Civilian1 0,12 to -15,30", "x:7: this person cannot walk there"},
      {"from corner", "from open", "x:9: zombies would appear before"},
      {"from corner", "from pen", "x:9: these zombies cannot reach"},
      {"from corner", "from screen", "x:9: these zombies stay out of sight"},
      {"barrels 1,12", "defend -6,24 limit 3", "x:9: these zombies cannot be shot"},
      {"move 0,6", "move -6,22", "x:11: the player would walk through"},
      {"move 0,6", "move -5,16.5", "x:11: the camera would swing"},
  };
  for (const auto& [sound, broken, fault] : cases) {
    const std::string faults = FaultsOf(Replace(std::string(kSound), sound, broken));
    EXPECT_NE(faults.find(fault), std::string::npos) << broken << " gave: " << faults;
  }
}

TEST_F(SheetTest, SpreadsWavesOverTheTableInWorldSpace) {
  const Document table = Document::Parse(LevelTable({Sheet::Parse(kSound, "x", survey)}), "table");
  const Value level = table.Root().At("levelCfgs").Items().at(0);
  const Value spawn = level.At("ZombieWaveInfos").At("zombieWaveInfos").Items().at(0);
  // The corner lies at x -5 in the place, and the origin adds 100.
  EXPECT_EQ(spawn.At("position").At("x").Number(), 95);
  // The sheet says walk twice and sprint once, which become weights 2 and 1 in slots 1 and 3.
  EXPECT_EQ(spawn.At("MoveWeight").Items().at(1).Int(), 2);
  EXPECT_EQ(spawn.At("MoveWeight").Items().at(3).Int(), 1);
  EXPECT_EQ(spawn.At("spawnInfo").Items().at(0).At("zombieID").Int(), 20002);
  EXPECT_EQ(level.At("ZombieInfos").At("zombieInfos").Items().at(0).At("InWave").Int(), 2);
  EXPECT_EQ(level.At("PlayerMoveInfos").At("playerMoveInfo").Items().at(0).At("wave").Int(), 2);
  EXPECT_EQ(level.At("DefendPoint").At("RunAwayCount").Int(), 0);
}

}  // namespace
}  // namespace forge
