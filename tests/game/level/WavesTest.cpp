/*
 * Checks when waves begin, what keeps them open and which zombies they bring or wake, and then the
 * scene markers that levels are authored with. A wave opens when the one before it is finished, so
 * the tests kill whoever is on the list and watch the wave number or the clock. The authoring
 * tests write markers into a scene's JSON and compare the objects that come out of it.
 */
#include "engine/core/Strings.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/combat/camera/EidtorCameraAndPlayer.h"
#include "game/level/ActorTest.h"
#include "game/level/people/NPC.h"
#include "game/level/waves/Markers.h"
#include "game/level/waves/ZombieWaveMgr.h"

namespace game {
namespace {

class WavesTest : public ActorTest {
 protected:
  // Has to be called before Play, which reads the table. Several points may share a wave, and a
  // wave number may be left out altogether.
  static void AddPoint(int wave, std::vector<SpawnInfo> batches, std::vector<int> weights = {}) {
    Level().ZombieWaveInfos.zombieWaveInfos.push_back(
        {.position = Ahead(25), .spawnInfo = std::move(batches), .wave = wave, .MoveWeight = std::move(weights)});
  }
  // Places a zombie that is there from the start but belongs to a later or the first wave; the
  // action decides how it waits.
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

// Each batch counts from the last zombie of the batch before. The first brings zombies at 5, 7 and
// 9 seconds; the second, with no count, adds neither a zombie nor its 9 seconds; the third follows
// 1 second later, at 10.
TEST_F(WavesTest, BatchesComeOnTimeAndHoldTheirWaveOpen) {
  AddWaiting(1, 3, 40);
  AddPoint(
      2, {{.startTime = 5, .zombieCount = 3, .intervalTime = 2}, {.startTime = 9}, {.startTime = 1, .zombieCount = 1}},
      {0, 0, 0, 0});
  AddPoint(3, {{.startTime = 99, .zombieCount = 1}});
  Play();
  // Ends wave 1, so the clock below starts together with wave 2.
  Kill(Zombies().zombieList.front());
  const double start = Time::Now();
  for (const float due : {5, 7, 9, 10}) {
    // Each zombie is killed as it comes, so the street is empty between batches. What is still due
    // must keep the wave from ending.
    EXPECT_EQ(Wave(), 2);
    ASSERT_TRUE(RunUntil([] { return !Zombies().zombieList.empty(); }));
    EXPECT_NEAR(Time::Now() - start, due, 0.15);
    Kill(Zombies().zombieList.front());
  }
  EXPECT_EQ(Wave(), 3);
}

TEST_F(WavesTest, WithoutWeightsEveryoneShambles) {
  // Neither a list of zeros nor one that is an entry short counts as weights, even though the
  // second holds a 9. All six must then keep to the slowest pace.
  AddPoint(1, {{.zombieCount = 3}}, {0, 0, 0, 0});
  AddPoint(1, {{.zombieCount = 3}}, {0, 0, 9});
  Play();
  ASSERT_TRUE(RunUntil([] {
    return Zombies().zombieList.size() == 6 && std::ranges::all_of(Zombies().zombieList, &Zombie::isStartGame);
  }));
  for (const Ref<Zombie>& zombie : Zombies().zombieList) EXPECT_LE(zombie->nAgent->speed, 0.8F);
}

TEST_F(WavesTest, EmptyWavesDoNotStallTheLevel) {
  AddWaiting(1, 3, 40);
  AddWaiting(2, 1, 20);  // shot early
  AddPoint(3, {});
  AddPoint(5, {{.startTime = 0, .zombieCount = 0}});
  AddPoint(6, {{.startTime = 1, .zombieCount = 1}});
  Play();
  // The last on the list is the one waiting for wave 2. Its early death leaves wave 1 open, since
  // that wave's own zombie still lives.
  Kill(Zombies().zombieList.back());
  EXPECT_EQ(Wave(), 1);
  Kill(Zombies().zombieList.back());
  // From wave 1 the level must run straight through to 6: wave 2 is already dead, 3 has no
  // batches, 4 has no entry, and 5 brings nobody. One second of delay then fits into the two
  // allowed.
  EXPECT_TRUE(RunUntil([] { return Zombies().HasZombieOfWave(6); }, 2));
}

TEST_F(WavesTest, TheGrenadeIsGivenEightSecondsIntoItsWaveUnlessTheLevelIsLeft) {
  Preferences::Delete("UnlockGrenade");
  // Index 2 is level 3, the level played below.
  LevelCfg2& level = Tables().dataAssetsManager2.levelCfgs.at(2);
  level.ZombieInfos = {};
  // Nothing belongs to wave 1, so wave 2 starts at once, and its zombie is too far off to disturb
  // the count.
  level.ZombieWaveInfos.zombieWaveInfos = {{.spawnInfo = {{.startTime = 99, .zombieCount = 1}}, .wave = 2}};
  // Leaving has to be tried first, because the key stays set once the gift has been given.
  for (const bool staying : {false, true}) {
    PlayLevel(3);
    RunFor(7.5F);
    EXPECT_FALSE(PlayerPrefsData::HasKey("UnlockGrenade"));
    // Changes level half a second before the gift is due; the next second must not bring it into
    // the new level.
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
  // The zombie from the spawn point came last and is left out, so the index matches both the
  // action and the record in the level.
  const std::vector<Ref<Zombie>> waiting(Zombies().zombieList.begin(), Zombies().zombieList.end() - 1);
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    // The one with action 0 may stray while it waits; the others must stay where they were put.
    EXPECT_LT(Distance(waiting[i]->Position(), Level().ZombieInfos.zombieInfos[i].ZombiePosition),
              i == 0 ? 4.5F : 0.5F);
  }
  // Ends wave 1, upon which every one that waited has to set out and reach its target.
  Kill(Zombies().zombieList.back());
  for (const Ref<Zombie>& zombie : waiting) {
    EXPECT_TRUE(RunUntil([&] { return zombie->arrive; }));
    Kill(zombie);
  }
}

using Authoring = GameTest;

TEST_F(Authoring, MarkersKeepTheirRecordsInStepWithTheirObjects) {
  // The numbers are chosen to tell sources apart: the two batches differ in each field, and the
  // civilian's stop sits under a moved parent, so local and world positions are not the same.
  UseScene(R"scene({"children": {
    "Spawn": {"ZombieSpawnPointEditor": {"wave": 2, "spawnInfos": [
      {"startTime": 5, "zombieCount": 3, "intervalTime": 2}, {"startTime": 1.5, "zombieCount": 1, "intervalTime": 4}]}},
    "Walk": {"PlayerMovePoint": {}, "children": {
      "A": {"position": [1, 0, 2], "Point": {"playerMoveInfo": {"wave": 1, "point": 1, "delayMoveTime": 1.5}}},
      "B": {"position": [4, 0, 6], "Point": {"playerMoveInfo": {"wave": 1, "point": 2}}}}},
    "Civilian1 (2)": {"template": "Zombie/Civilian1", "NPC": {"enabled": false}, "position": [2, 0, 3], "children": {
      "Stop": {"position": [5, 0, -2], "NpcPoint": {"NPCPointInfo": {"PointIndex": 3, "DelayTime": 2}}}}},
    "Stand-in": {"EidtorCameraAndPlayer": {"CameraTrans": "Eye", "MainCamera": "Eye"}, "children": {
      "Eye": {"position": [0, 3, 0], "rotation": [20, 0, 0], "Camera": {"fieldOfView": 60}}}}}})scene");
  Launch();
  Frames(2);
  const ZombieSpawnPointEditor& spawn = The<ZombieSpawnPointEditor>();
  EXPECT_EQ(spawn.Owner().name, "2Wave5");
  // The last of three zombies comes at 5 + 2 * 2 = 9. The second batch starts 1.5 later and has
  // just one zombie, so its interval of 4 adds nothing to 10.5.
  EXPECT_EQ(spawn.spawnInfos[0].time, 9);
  EXPECT_EQ(spawn.time, 10.5F);

  const auto points = FindAllInWorld<Point>();
  ASSERT_EQ(points.size(), 2);
  EXPECT_EQ(points[0]->Owner().name, "1_1_(1.5s)");
  points[1]->Owner().SetPosition({5, 0, 5});
  // The markers copy their objects' places while the game runs, so the move needs a frame to show.
  Frames(2);
  const auto& walk = The<PlayerMovePoint>().playerMoveInfo;
  ASSERT_EQ(walk.size(), 2);
  EXPECT_EQ(walk[0].position, Vec3(1, 0, 2));
  EXPECT_EQ(walk[1].position, Vec3(5, 0, 5));
  EXPECT_EQ(walk[1].point, 2);

  NPC& civilian = The<NPC>();
  // The component is disabled in the scene, so its record is gathered by this call.
  civilian.GetEditorNpcInfo();
  // The counter that tells copies apart in the scene is not part of the id.
  EXPECT_EQ(civilian.NPCInfo.NPCID, "Civilian1");
  EXPECT_EQ(civilian.NPCInfo.NPCPosition, Vec3(2, 0, 3));
  ASSERT_EQ(civilian.NPCInfo.NPCPointInfos.size(), 1);
  // The parent at (2, 0, 3) plus the local (5, 0, -2): the record holds world positions.
  EXPECT_EQ(civilian.NPCInfo.NPCPointInfos[0].MovePosition, Vec3(7, 0, 1));
  EXPECT_EQ(civilian.NPCInfo.NPCPointInfos[0].DelayTime, 2);
  EXPECT_EQ(The<NpcPoint>().Owner().name, "Point_3");

  // The eye starts at another height, tilted by 20 degrees and with a view of 60, so each of the
  // three checks sees a real change.
  The<EidtorCameraAndPlayer>().SetFovAndOffset(GunType::Sniper);
  const Camera& eye = The<Camera>();
  EXPECT_EQ(eye.Owner().LocalPosition(), Vec3(0.45F, 1.75F, -1.6F));
  EXPECT_EQ(eye.Owner().LocalRotation(), kNoRotation);
  EXPECT_EQ(eye.fieldOfView, 45);
}

// What a level's author leaves in the scene is hidden at the start and stays out of every level.
TEST_F(Authoring, TheGameHidesWhatIsLeftStandingInItsScene) {
  PrepareVeteran(12);
  // The first launch opens no scene; it comes ahead of reading the scene's text, which is edited
  // and then loaded by the second launch.
  options.firstScene.clear();
  Launch();
  const std::string scene = ReadAsset("Scenes/MainScene.json");
  const std::string_view last = R"("Interface": )";
  const std::string left = R"("Left": {"position": [0, 0, 5], "children": {
    "Standing": {"template": "Zombie/10001"}, "Person": {"template": "Zombie/Civilian1"},
    "Boss": {"template": "Zombie/30001"}, "Line": {"template": "Zombie/DefendPoint"},
    "Barrier": {"template": "Barrier/Barrier01"}, "Barrel": {"template": "Barrel/ExplosiveBarrel"},
    "Spawn": {"ZombieSpawnPointEditor": {}},
    "Walk": {"PlayerMovePoint": {}, "children": {"A": {"Point": {}}}},
    "Walker": {"TestWalk": {}}, "Runner": {"TestRun": {}}, "Enemy": {"TestEnemy": {}}, "Trial barrel": {"TestBarrel": {}}}},
    )";
  // The new object goes in just before the key that was searched for, so the rest of the scene
  // stays as it was.
  assets.Write("Scenes/MainScene.json", Replace(scene, last, left + std::string(last)));
  LaunchGame();
  PlayLevel(3);
  RunFor(2);
  const Ref<Object> marked = World::Get().Top().FindChild("Left");
  ASSERT_TRUE(marked);
  // The parent stays active, so each child must have been switched off by itself.
  EXPECT_TRUE(marked->IsActive());
  for (const Ref<Object>& child : marked->Children()) EXPECT_FALSE(child->IsActive()) << child->name;
}

}  // namespace
}  // namespace game
