/*
 * Steps effects by hand and checks the quads they would give a camera, without a renderer. Drawn
 * submits the live sources of the current object to a batch and reduces each quad to its middle,
 * while Frames moves time on. Drawing is more than a look: a system places its new particles when
 * it is submitted, so a call to Drawn whose result is dropped still fixes where they begin.
 */
#include "engine/core/Random.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lights.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class EffectsTest : public WorldTest {
 protected:
  // The top of this ground lies at y = 0 and reaches from -2 to 2 in x and z. The physics member
  // is already built when this body makes the collider.
  EffectsTest() { Make(R"({"SceneryCollider": {"boxes": [0, -1, 0, 4, 2, 4, 0, 0, 0]}})"); }

  void MakeSystem(const std::string& fields) {
    object = Make(R"({"ParticleSystem": {)" + fields + "}}");
    system = object->Get<ParticleSystem>();
  }

  // The middle of each quad that a camera would be given now.
  std::vector<Vec3> Drawn() const {
    EffectBatch batch;
    batch.Begin({0, 0, -50}, kNoRotation);
    for (const auto& source : object->FindAllInTree<EffectSource>()) {
      if (source->IsLive()) source->Submit(batch);
    }
    std::vector<Vec3> middles;
    const auto& corners = batch.Corners();
    // A quad is two triangles, six corners in all, and its first and third corner lie opposite
    // each other.
    for (std::size_t i = 0; i < corners.size(); i += 6)
      middles.push_back((corners[i].position + corners[i + 2].position) / 2.0F);
    return middles;
  }

  Physics physics;
  Ref<Object> object;
  Ref<ParticleSystem> system;
};

TEST_F(EffectsTest, ABurstStartsWhereAPooledObjectIsPutAfterItWasEnabled) {
  MakeSystem(R"("emitters": [{"burst": 3, "life": 0.01}])");
  for (const Vec3& place : {Vec3(1, 2, 3), Vec3(9, 0, 0)}) {
    world.BeginFrame(0.1F);
    object->SetActive(false);
    object->SetActive(true);
    object->SetPosition(place);
    EXPECT_EQ(Drawn(), std::vector(3, place));
  }
  // One frame of 0.1 s outlasts the life of 0.01 s.
  Frames(1);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(EffectsTest, ParticlesFlyByGravityDragAndScaleAndOnlyLocalOnesFollow) {
  MakeSystem(R"("emitters": [{"burst": 1, "life": 2, "speed": 3, "gravity": 10},
                             {"burst": 1, "life": 2, "speed": 3, "drag": 30, "local": true}])");
  object->SetLocal(kZero, Euler(0, 90, 0), Vec3(2));
  // Fixes the start of both particles at the origin before the object moves away.
  Drawn();
  object->SetPosition({0, 7, 0});
  Frames(10);
  const auto drawn = Drawn();
  // After 1 s along +X: 3 * 2 = 6 by the scale, and a fall of 10 / 2 * 2 = 10, since the scale
  // applies to gravity too.
  EXPECT_LT(Distance(drawn.at(0), {6, -10, 0}), 1e-3F);
  // Drag ends the flight after 3 / 30 = 0.1, which the scale doubles, and y = 7 shows that this
  // one follows the object.
  EXPECT_LT(Distance(drawn.at(1), {0.2F, 7, 0}), 1e-3F);
}

TEST_F(EffectsTest, ARateSpreadsAlongTheWayHoweverSeldomItIsDrawnAndLeavesTheDiceOfPlayAlone) {
  const Dice before = Random();
  MakeSystem(R"("loop": true, "emitters": [{"rate": 10, "life": 0.95, "roll": [0, 360]}])");
  Drawn();
  Frames(50);
  object->SetPosition({50, 0, 0});
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 10U);
  // One particle every 0.1 s, over 5 s and 50 units: those younger than 0.95 s were born between
  // 4.1 and 5 s, so they lie at x = 41 to 50.
  for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i].x, 41 + float(i), 1e-2F);
  // A copy of the dice taken beforehand gives the same next number, so the random roll was drawn
  // elsewhere.
  EXPECT_EQ(Dice(before).Next(), Random().Next());
}

TEST_F(EffectsTest, EmissionEndsWithItsDurationItsLoopOrStop) {
  // The act comes after 0.25 s, when the particles of 0, 0.1 and 0.2 s exist, and the whole lasts
  // 2.05 s. A duration of 0.45 s thus gives 5, one of 1.45 s gives 15 and a loop 21, or 18 once
  // the first three are cleared. The lambdas read the system when called, so they reach the one
  // made in the loop below.
  const std::tuple<const char*, std::function<void()>, std::size_t> cases[] = {
      {R"("duration": 0.45)", [] {}, 5},
      {R"("duration": 0.45)", [&] { system->SetDuration(1.45F); }, 15},
      {R"("duration": 0.45)", [&] { system->SetLooping(true); }, 21},
      {R"("loop": true)", [&] { system->SetLooping(false); }, 3},
      {R"("loop": true)", [&] { system->Stop(); }, 3},
      {R"("loop": true)", [&] { system->Clear(); }, 18},
      {R"("autoPlay": false)", [] {}, 0},
  };
  for (const auto& [fields, act, count] : cases) {
    MakeSystem(std::string(fields) + R"(, "emitters": [{"rate": 10, "life": 9}])");
    Frames(5, 0.05F);
    act();
    Frames(18);
    EXPECT_EQ(Drawn().size(), count) << fields;
  }
}

TEST_F(EffectsTest, PlayReachesTheSystemsBelowAndFlashesTheirLight) {
  object = Make(R"({"ParticleSystem": {}, "children": {"Below": {"LightFlash": {"intensity": 4, "seconds": 0.15},
                    "ParticleSystem": {"autoPlay": false, "emitters": [{"burst": 2}]}}}})");
  object->Get<ParticleSystem>()->Play();
  EXPECT_EQ(Drawn().size(), 2U);
  EXPECT_EQ(PointLight::Enabled().at(0)->intensity, 4);
  Frames(3);
  EXPECT_TRUE(PointLight::Enabled().empty());
  object->Get<ParticleSystem>()->Play();
  // The first two are still alive, so playing again adds to them.
  EXPECT_EQ(Drawn().size(), 4U);
}

TEST_F(EffectsTest, LikeEffectsAreDrawnInOneCallFromFarToNear) {
  EffectBatch batch;
  for (const float z : {5.0F, 9.0F, 1.0F, 7.0F}) {
    MakeSystem(fmt::format(R"("emitters": [{{"burst": 1, "lit": {}}}])", z > 2));
    object->SetPosition({0, 0, z});
    system->Submit(batch);
  }
  const auto runs = batch.SortedRuns();
  ASSERT_EQ(runs.size(), 2U);
  // The three lit quads, with six corners each, share a run that begins with the farthest; the
  // unlit one at z = 1 comes after it.
  EXPECT_EQ(runs[0].count, 18);
  EXPECT_EQ(batch.Corners()[runs[0].first].position.z, 9);
  EXPECT_EQ(batch.Corners()[runs[1].first].position.z, 1);
}

TEST_F(EffectsTest, AStainLiesOnTheGroundBelowOrNowhere) {
  // The ground ends at x = 2, so nothing lies below x = 5.
  for (const auto& [x, count] : {std::pair(1.0F, 1U), {5.0F, 0U}}) {
    MakeSystem(R"("emitters": [{"burst": 1, "facing": "Ground"}])");
    object->SetPosition({x, 1.5F, 0});
    ASSERT_EQ(Drawn().size(), count);
    for (const Vec3& middle : Drawn()) EXPECT_LT(Distance(middle, {1, 0, 0}), 0.05F);
  }
}

TEST_F(EffectsTest, ATrailCoversTheLatestWayAndNotTheJumpFromThePool) {
  object = Make(R"({"TrailRenderer": {"seconds": 0.25}})");
  for (int x = 1; x <= 10; ++x) {
    Frames(1);
    object->SetPosition({x, 0, 0});
  }
  EXPECT_NEAR(Drawn().front().x, 10, 0.15F);
  // At one unit per 0.1 s, a trail of 0.25 s reaches back 2.5 units from 10.
  EXPECT_NEAR(Drawn().back().x, 7.5F, 0.15F);
  object->SetActive(false);
  object->SetActive(true);
  object->SetPosition({0, 30, 0});
  Frames(1);
  for (const Vec3& middle : Drawn()) EXPECT_NEAR(middle.y, 30, 0.1F);
}

TEST_F(EffectsTest, ALineJoinsItsPointsInTheWorld) {
  object = Make(R"({"position": [0, 9, 0], "LineRenderer": {"points": [[0, 0, 0]]}})");
  EXPECT_TRUE(Drawn().empty());
  object->Get<LineRenderer>()->points = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  // The object's height of 9 does not count: the middle of the second stretch stays at y = 0.
  EXPECT_LT(Distance(Drawn().at(1), {3, 0, 0}), 1e-3F);
}

TEST_F(EffectsTest, EveryShippedEffectLoadsAndShowsAtOnce) {
  const auto names = ListAssets("Templates/Effects", ".json");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    object = Instantiate("Effects/" + name);
    const auto particles = object->Find<ParticleSystem>();
    if (particles) particles->Play();
    EXPECT_EQ(Drawn().empty(), !particles) << name;
  }
}

}  // namespace
}  // namespace engine
