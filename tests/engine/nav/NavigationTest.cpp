/*
 * Bakes a small town into a navigation mesh, then checks the baked bytes and the agents that walk
 * on them. Baked makes the bytes once for all tests; the fixture writes them as an asset and makes
 * the mesh object, after which AgentAt adds agents and Step or Pass moves time on. WalkAThrong
 * differs in that it builds a scene with services of its own and drives the frames itself, so that
 * whole runs can be compared exactly. The distances expected below follow from the boxes in Town.
 */
#include <functional>

#include "engine/nav/NavAgent.h"
#include "engine/nav/mesh/NavBake.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

constexpr Vec3 kRoof{-12, 3, 0};
constexpr Vec3 kIsland{600, 7, 600};

// A square with a wall across its middle, a pavement, a shed whose roof is in use and one whose roof is not.
NavSource Town() {
  // A seed marks ground to keep. What no seed reaches is left out of the mesh, such as the roof of
  // the second shed.
  NavSource town{.seeds = {{0, 0, -5}, kRoof, kIsland}};
  town.AddBox({0, -1, 0}, {60, 2, 60});
  town.AddBox({0, 1.5F, 0}, {10, 3, 0.4F});
  // The top is at 0.13, a step that agents can walk onto.
  town.AddBox({20, 0, 0}, {6, 0.26F, 20});
  town.AddBox({-12, 1.5F, 0}, {6, 3, 6});
  town.AddBox({-12, 1.5F, 15}, {6, 3, 6});
  // The box is 2 high and its centre lies 1 below, so its top is level with kIsland.
  town.AddBox(kIsland - kUp, {10, 2, 10});
  return town;
}

const std::string& Baked() {
  static const std::string bytes = BakeNavMesh(Town());
  return bytes;
}

TEST(NavBake, KeepsWhatTheSeedsReachAndGivesTheSameBytes) {
  const NavSurface surface(Baked(), "Town");
  for (const Vec3& kept : {Vec3(25, 0, 25), kRoof, kIsland})
    EXPECT_TRUE(Near(*surface.NearestPoint(kept, 2), kept, 0.06F));
  // The first point lies inside the shed, with roof and walls 3 away and so beyond the 2 searched;
  // the second is on the roof without a seed.
  for (const Vec3& dropped : {Vec3(-12, 0, 0), Vec3(-12, 3, 15)}) EXPECT_FALSE(surface.NearestPoint(dropped, 2));
  EXPECT_TRUE(BakeNavMesh(Town()) == Baked());

  NavSource stray = Town();
  stray.seeds.emplace_back(100, 0, 0);
  EXPECT_EQ(ErrorOf([&] { BakeNavMesh(stray); }), "navigation seed (100, 0, 0) is not on walkable ground");
}

TEST(NavBake, ADamagedFileIsNamed) {
  std::string flipped = Baked();
  flipped[flipped.size() / 2] ^= 1;
  // The flipped bytes keep their full length, so only their contents can give them away.
  for (const std::string& bytes : {std::string(), Baked().substr(0, 10), Baked().substr(0, 500), flipped}) {
    EXPECT_TRUE(ErrorOf([&] { NavSurface(bytes, "Town.nav"); }).starts_with("Town.nav: "));
  }
}

class Agents : public PhysicsTest {
 protected:
  Agents() {
    assets.Write("Navigation/Town.nav", Baked());
    // The collider repeats the pavement box of Town, so that physics and mesh agree on where the
    // ground rises.
    town = Make(R"({"NavMesh": {"file": "Town"}, "SceneryCollider": {"boxes": [20, 0, 0, 6, 0.26, 20, 0, 0, 0]}})");
  }

  static Ref<NavAgent> AgentAt(Vec3 position, float speed = 3) {
    const Ref<NavAgent> agent = Make(R"({"NavAgent": {}})")->Get<NavAgent>();
    agent->Owner().SetPosition(position);
    agent->speed = speed;
    return agent;
  }

  // Twelve agents walk from three abreast through a scene of their own; gives where each ends up.
  std::vector<Vec3> WalkAThrong(int frames, const std::function<void(int, const Ref<Object>&)>& eachFrame = {},
                                const std::function<void(const Ref<Object>&)>& atTheEnd = {}) {
    // Fresh services for each run, so that a second one starts from the same state as the first.
    const PhysicsServices fresh;
    const Ref<Object> scene = Make(R"({"NavMesh": {"file": "Town"}})");
    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < 12; ++i) {
      // Four agents start on each of three spots, so the crowd must sort out overlaps from the
      // first frame.
      agents.push_back(AgentAt({i % 3, 0, -5}));
      agents.back()->Owner().SetParent(scene);
      agents.back()->SetDestination({0, 0, 5});
    }
    for (int frame = 0; frame < frames; ++frame) {
      if (eachFrame) eachFrame(frame, scene);
      world.BeginFrame(1 / 60.0F);
      Navigation::Get().Update();
    }
    std::vector<Vec3> positions;
    for (const auto& agent : agents) positions.push_back(agent->Position());
    // Called before the scene is switched off, while its agents are still on the mesh.
    if (atTheEnd) atTheEnd(scene);
    scene->SetActive(false);
    return positions;
  }

  Ref<Object> town;
};

TEST_F(Agents, AMeshThatIsNotThereIsTheErrorOfTheFieldThatNamesIt) {
  const std::string error = ErrorOf([] { Make(R"({"NavMesh": {"file": "0"}})"); });
  EXPECT_TRUE(error.ends_with("NavMesh: file: there is no Navigation/0.nav")) << error;
}

TEST_F(Agents, WalkRoundAWallAndStopShortOfTheGoal) {
  const Ref<NavAgent> agent = AgentAt({0, 0, -5});
  agent->stoppingDistance = 0.5F;
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  EXPECT_EQ(agent->Status(), PathStatus::Complete);
  // The straight line is 10 long; the rest is the way round the wall's end at x = 5.
  EXPECT_NEAR(agent->RemainingDistance(), 15.2, 0.5);
  Pass(7);
  EXPECT_NEAR(Distance(agent->Position(), {0, 0, 5}), 0.48, 0.03);
  // Stopping short does not use up the path, so the agent still has one.
  EXPECT_TRUE(agent->HasPath());
  EXPECT_LT(Angle(agent->Owner().Forward(), Vec3(0, 0, 5) - agent->Position()), 10);
}

// Asked whether the rest of the way is shorter than some distance, the answer is the same as by the whole count.
TEST_F(Agents, TellARemainingDistanceExactlyUpToAnyBound) {
  const Ref<NavAgent> agent = AgentAt({0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  for (int frame = 0; frame < 360; ++frame) {
    const float exact = agent->RemainingDistance();
    for (const float beyond : {0.3F, 2.0F, 6.0F, 11.0F, 14.0F}) {
      const float bounded = agent->RemainingDistance(beyond);
      if (exact <= beyond) {
        EXPECT_EQ(bounded, exact);
      } else {
        // Past the bound the exact length does not matter, and any larger number will do.
        EXPECT_GT(bounded, beyond);
      }
    }
    Step();
  }
  EXPECT_LT(agent->RemainingDistance(), 0.05F);
}

TEST_F(Agents, CoverTheSameGroundAtAnyFrameRate) {
  for (const float rate : {20.0F, 119.0F}) {
    const Ref<NavAgent> agent = AgentAt({0, 0, -20});
    agent->SetDestination({20, 0, -20});
    Pass(2, rate);
    // Two seconds at speed 3 would cover 6; 0.48 of it is lost in gathering speed, at 20 frames a
    // second as at 119.
    EXPECT_TRUE(Near(agent->Position(), {5.52F, 0, -20}, 0.07F));
    const float before = agent->Position().x;
    Step(1 / rate);
    EXPECT_NEAR((agent->Position().x - before) * rate, 3, 0.01);
    agent->SetActive(false);
  }
}

TEST_F(Agents, StandExactlyOnTheGround) {
  const Ref<NavAgent> agent = AgentAt({15, 0.7F, 0});
  Step();
  EXPECT_TRUE(Near(agent->Position(), {15, 0, 0}));
  agent->SetDestination({17.3F, 0, 0});
  Pass(3);
  // The goal is just past the pavement's edge at x = 17, and the height is held to 0.001, far
  // finer than the 0.06 allowed for points of the mesh.
  EXPECT_NEAR(agent->Position().y, 0.13, 0.001);
}

TEST_F(Agents, APartialPathEndsAtTheLedgeWhereARayCannotBegin) {
  const Vec3 below{-12, 0, -12};
  const Ref<NavAgent> agent = AgentAt(kRoof);
  agent->SetDestination(below);
  EXPECT_EQ(agent->Status(), PathStatus::Partial);
  // The roof ends at z = -3, and the mesh stops a little short of that.
  EXPECT_TRUE(Near(agent->Raycast(below), {-12, 3, -2.4F}, 0.25F));
  Pass(3);
  EXPECT_LT(agent->RemainingDistance(), 0.05F);
  // From the ledge a ray pointing outward gets nowhere, so it gives back the agent's own place.
  EXPECT_EQ(agent->Raycast(below), agent->Position());

  // Being moved while disabled is a fresh start: the old path is gone, and new ones begin on the
  // ground below.
  agent->SetEnabled(false);
  agent->Owner().SetPosition(below);
  agent->SetEnabled(true);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->FindPath({0, 0, 9}).status, PathStatus::Complete);
}

TEST_F(Agents, ASlowOneReachesALedgeAmongOthers) {
  const Ref<NavAgent> agent = AgentAt(kRoof, 0.2F);
  AgentAt(kRoof + Vec3(1, 0, -2));
  // The goal is the ledge itself, 2.4 away, which takes 12 of the 20 seconds at this speed.
  agent->SetDestination(agent->Raycast({-12, 0, -12}));
  Pass(20);
  EXPECT_LT(agent->RemainingDistance(), 0.2F);
}

TEST_F(Agents, StopResumeTakeAnOlderPathAndForgetIt) {
  const Ref<NavAgent> agent = AgentAt({0, 0, -5});
  const NavPath path = agent->FindPath({0, 0, 5});
  agent->SetDestination({-20, 0, -25});
  Pass(5);
  agent->stopped = true;
  Step();
  const Vec3 halt = agent->Position();
  // The path begins where the agent no longer is, yet it is accepted, even during the stop; the
  // agent follows it once it may move again.
  ASSERT_TRUE(agent->SetPath(path));
  Pass(1);
  EXPECT_TRUE(Near(agent->Position(), halt, 0.07F));
  agent->stopped = false;
  Pass(15);
  EXPECT_TRUE(Near(agent->Position(), {0, 0, 5}, 0.05F));
  agent->SetDestination({9, 0, 9});
  agent->ResetPath();
  Pass(1);
  EXPECT_TRUE(Near(agent->Position(), {0, 0, 5}, 0.05F));
}

TEST_F(Agents, FollowAGoalThatMovesInEveryFrame) {
  const Ref<NavAgent> agent = AgentAt({0, 0, -9}, 4);
  // The goal passes straight through the wall at z = 0, so the agent has to change to the way
  // round it. A new destination in each frame must not keep it from getting up to speed.
  for (float z = -5; z < 15; z += 0.04F) {
    agent->SetDestination({0, 0, z});
    Step();
  }
  EXPECT_TRUE(Near(agent->Position(), {0, 0, 15}, 0.6F));
}

TEST_F(Agents, GiveWayByPriorityAndNeverPushAStoppedOne) {
  const Ref<NavAgent> first = AgentAt({-5, 0, -20});
  const Ref<NavAgent> second = AgentAt({5, 0, -20});
  const Ref<NavAgent> stopped = AgentAt({-7, 0, -20});
  first->priority = 0;
  stopped->stopped = true;
  first->SetDestination({9, 0, -20});
  second->SetDestination({-9, 0, -20});
  for (int step = 0; step < 400; ++step) {
    Step();
    // Priority 0 lets the first agent hold its line, so the second does the swerving, and also has
    // to get round the stopped one before its goal.
    ASSERT_NEAR(first->Position().z, -20, 0.01);
    ASSERT_GT(Distance(first->Position(), second->Position()), 0.35F);
    ASSERT_GT(Distance(stopped->Position(), second->Position()), 0.45F);
  }
  EXPECT_TRUE(Near(second->Position(), {-9, 0, -20}, 0.1F));
  EXPECT_TRUE(Near(stopped->Position(), {-7, 0, -20}));
}

TEST_F(Agents, AThrongMovesTheSameWayTwice) {
  const std::vector<Vec3> first = WalkAThrong(300);
  // Shows that the walk got past the wall, so the equality below does not compare crowds that
  // stood still.
  EXPECT_GT(first[0].z, 0);
  EXPECT_EQ(WalkAThrong(300), first);
}

// Standers far away on the island fill the crowd in mid-walk, so that it grows under the walkers.
TEST_F(Agents, AThrongWalksTheSameWayWhenTheCrowdGrowsUnderIt) {
  const auto addStanders = [&](int frame, const Ref<Object>& scene) {
    if (frame != 100) return;
    // The 200 standers share 81 spots, a 9 by 9 grid from -4 to 4, which fits on the island's 10
    // by 10.
    for (int i = 0; i < 200; ++i) AgentAt(kIsland + Vec3(i % 9 - 4, 0, i / 9 % 9 - 4))->Owner().SetParent(scene);
  };
  const auto allOnTheMesh = [](const Ref<Object>& scene) {
    for (const auto& stander : scene->FindAllInTree<NavAgent>()) EXPECT_TRUE(stander->IsOnMesh());
  };
  EXPECT_EQ(WalkAThrong(240, addStanders, allOnTheMesh), WalkAThrong(240));
}

TEST_F(Agents, AreNotPushedThroughAWallButCanBePutBehindIt) {
  const Ref<NavAgent> agent = AgentAt({0, 0, -2});
  Step();
  agent->Owner().SetPosition({0, 0, 3});
  Step();
  // A short shift counts as a push and ends at the wall; the longer one below counts as being put
  // somewhere else.
  EXPECT_LT(agent->Position().z, -0.4F);
  agent->Owner().SetPosition({0, 0, 20});
  Step();
  EXPECT_TRUE(Near(agent->Position(), {0, 0, 20}));
}

TEST_F(Agents, AreHarmlessWhenDisabledOffTheMeshOrWithoutOne) {
  const auto expectIdle = [&](const Ref<NavAgent>& agent) {
    const Vec3 start = agent->Position();
    // The next call runs only if the one before gave false, so a pass means that all three were
    // tried and refused.
    EXPECT_FALSE(agent->IsOnMesh() || agent->SetDestination(kOne) || agent->SetPath(agent->FindPath(kOne)));
    agent->SetVelocity(kOne);
    agent->ResetPath();
    Pass(0.2F);
    EXPECT_EQ(agent->RemainingDistance(), 0);
    EXPECT_EQ(agent->Raycast(kOne), start);
    EXPECT_EQ(agent->Position(), start);
  };
  expectIdle(AgentAt({0, 1500, 0}));
  const Ref<NavAgent> agent = AgentAt({0, 0, -5});
  agent->SetEnabled(false);
  expectIdle(agent);
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->SetDestination({0, 0, 5}));
  // The mesh goes while the agent holds a path, so that path must count for nothing afterwards.
  town->SetActive(false);
  expectIdle(agent);
  EXPECT_FALSE(Navigation::NearestPoint(kZero, 2));
}

}  // namespace
}  // namespace engine
