#include "game/level/ActorTest.h"
#include "game/level/waves/ZombieWaveMgr.h"

namespace game {
namespace {

class WavesTest : public ActorTest {
 protected:
  static void AddPoint(int wave, std::vector<SpawnInfo> batches, std::vector<int> weights = {}) {
    Level().ZombieWaveInfos.zombieWaveInfos.push_back(
        {.position = Ahead(25), .spawnInfo = std::move(batches), .wave = wave, .MoveWeight = std::move(weights)});
  }
  static void AddWaiting(int wave, int action, float metres) {
    Level().ZombieInfos.zombieInfos.push_back({.ZombiePosition = Ahead(metres),
                                               .ZombieID = "10003",
                                               .NormalBirthAction = action,
                                               .InWave = wave,
                                               .DelayTime = 1,
                                               .MoveType = MoveType::HightRun});
  }
  static int Wave() { return ZombieWaveMgr::Ins()->wave; }
};

TEST_F(WavesTest, BatchesComeOnTimeAndHoldTheirWaveOpen) {
  AddWaiting(1, 3, 40);
  AddPoint(
      2, {{.startTime = 5, .zombieCount = 3, .intervalTime = 2}, {.startTime = 9}, {.startTime = 1, .zombieCount = 1}},
      {0, 0, 0, 0});
  AddPoint(3, {{.startTime = 99, .zombieCount = 1}});
  Play();
  Kill(Zombies().zombieList.front());
  const double start = Time::Now();
  for (const float due : {5, 7, 9, 10}) {
    EXPECT_EQ(Wave(), 2);
    ASSERT_TRUE(RunUntil([] { return !Zombies().zombieList.empty(); }));
    EXPECT_NEAR(Time::Now() - start, due, 0.15);
    Kill(Zombies().zombieList.front());
  }
  EXPECT_EQ(Wave(), 3);
}

TEST_F(WavesTest, EmptyWavesDoNotStallTheLevel) {
  AddWaiting(1, 3, 40);
  AddWaiting(2, 1, 20);  // shot early
  AddPoint(3, {});
  AddPoint(5, {{.startTime = 0, .zombieCount = 0}});
  AddPoint(6, {{.startTime = 1, .zombieCount = 1}});
  Play();
  Kill(Zombies().zombieList.back());
  EXPECT_EQ(Wave(), 1);
  Kill(Zombies().zombieList.back());
  EXPECT_TRUE(RunUntil([] { return Zombies().HasZombieOfWave(6); }, 2));
}

TEST_F(WavesTest, TheGrenadeIsGivenEightSecondsIntoItsWaveUnlessTheLevelIsLeft) {
  Preferences::Delete("UnlockGrenade");
  LevelCfg2& level = Tables().dataAssetsManager2.levelCfgs.at(2);
  level.ZombieInfos = {};
  level.ZombieWaveInfos.zombieWaveInfos = {{.spawnInfo = {{.startTime = 99, .zombieCount = 1}}, .wave = 2}};
  for (const bool staying : {false, true}) {
    PlayLevel(3);
    RunFor(7.5F);
    EXPECT_FALSE(PlayerPrefsData::HasKey("UnlockGrenade"));
    if (!staying) PlayLevel(1);
    RunFor(1);
    EXPECT_EQ(PlayerPrefsData::HasKey("UnlockGrenade"), staying);
  }
}

TEST_F(WavesTest, PrePlacedZombiesWaitForTheirWave) {
  AddPoint(1, {{.zombieCount = 1}});
  for (const int action : {0, 1, 2, 3}) AddWaiting(2, action, 9 + 3 * float(action));
  Play();
  RunFor(8);
  Picture("waiting");
  const std::vector<Ref<Zombie>> waiting(Zombies().zombieList.begin(), Zombies().zombieList.end() - 1);
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    EXPECT_LT(Distance(waiting[i]->Position(), Level().ZombieInfos.zombieInfos[i].ZombiePosition),
              i == 0 ? 4.5F : 0.5F);
  }
  Kill(Zombies().zombieList.back());
  for (const Ref<Zombie>& zombie : waiting) {
    EXPECT_TRUE(RunUntil([&] { return zombie->arrive; }));
    Kill(zombie);
  }
}

}  // namespace
}  // namespace game
