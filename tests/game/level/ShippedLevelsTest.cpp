/*
 * Holds the shipped level table to what the rest of the game expects of it: certain levels must
 * carry certain guns, and an idle player must lose every level after the first.
 */
#include "game/level/GameMgr.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using ShippedLevels = GameTest;
using ShippedLevelsSlow = GameTest;

constexpr int kLevels = 40;

TEST_F(ShippedLevels, SuitTheGiftsAndTutorialsThatAreTiedToTheirNumbers) {
  PrepareSave([] {
    const auto& levels = Tables().dataAssetsManager2.levelCfgs;
    ASSERT_EQ(levels.size(), kLevels);
    // Levels count from 1 and the table from 0, hence the subtraction.
    for (const int level : {1, 2, 3, 6, 8, 11, 12}) EXPECT_EQ(levels[level - 1].GunType, GunType::Rifle) << level;
    for (const int level : {5, 9}) EXPECT_EQ(levels[level - 1].GunType, GunType::Sniper) << level;
    EXPECT_EQ(levels[4 - 1].GunType, GunType::Rocket);
    EXPECT_EQ(levels[7 - 1].GunType, GunType::HeavyMachineGun);
  });
}

// Allies kill by themselves, and a zombie that is stuck never strikes. Level 1 waits for its player instead.
TEST_F(ShippedLevelsSlow, AreLostByAPlayerWhoDoesNothing) {
  constexpr float kLongestLevel = 240, kCardSeconds = 3;
  PrepareVeteran(kLevels);
  // Long frames keep the waiting short: 240 seconds take about 2400 of them.
  frameSeconds = 0.1F;
  const auto outcomeOf = [&](int level, LevelMode mode) {
    PlayLevel(level, mode);
    RunFor(kCardSeconds);
    // A rocket level shows a card first, which has to be tapped away.
    if (GameMgr::Ins()->model.GunType == GunType::Rocket) TapOn("UnlockPanel");
    const bool decided = RunUntil([] { return GameMgr::Ins()->RunOutcome() != Outcome::Open; }, kLongestLevel);
    // A level undecided in time counts as open, which is right for level 1 alone.
    return decided ? GameMgr::Ins()->RunOutcome() : Outcome::Open;
  };
  EXPECT_EQ(outcomeOf(1, LevelMode::Level), Outcome::Open);
  EXPECT_EQ(outcomeOf(1, LevelMode::Defend), Outcome::Lost);
  for (int level = 2; level <= kLevels; ++level) {
    EXPECT_EQ(outcomeOf(level, LevelMode::Level), Outcome::Lost) << level;
  }
}

}  // namespace
}  // namespace game
