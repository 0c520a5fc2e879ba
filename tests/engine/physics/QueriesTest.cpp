/*
 * Checks rays, sphere overlaps and ground heights against scenes small enough to work out by hand.
 * Many queries follow straight on a move, a change of scale or a switch-off with no step between,
 * so the answer has to reflect the objects as they are at the call. GroundHeight is also compared
 * with Raycast, which serves as the measure for it.
 */
#include "support/PhysicsTest.h"

namespace engine {
namespace {

using Queries = PhysicsTest;

// Looks along positive z from a height of 1, so the distance to a face met squarely is simply the
// z of that face.
constexpr Ray kAhead{{0, 1, 0}, kForward};
constexpr float kFar = 50000;

TEST_F(Queries, LongRaysMeetEveryShapeExactly) {
  // The first box lies at 300 + 2 * 1 = 302 with a half size of 2 * 0.5 = 1, hence 301. The sphere
  // is met 0.3 off its centre, so the ray enters sqrt(0.25 - 0.09) = 0.4 before it. Of the two
  // scenery boxes the farther is listed first, so the nearest must win and not the first; the
  // turned one is met 1 / cos 60° = 2 before its centre.
  const struct {
    const char* node;
    float distance;
    Vec3 normal;
  } cases[] = {
      {R"({"position": [0, 1, 300], "scale": 2, "BoxCollider": {"center": [0, 0, 1]}})", 301, -kForward},
      {R"({"position": [0.3, 1, 300], "SphereCollider": {}})", 299.6F, {-0.6F, 0, -0.8F}},
      {R"({"position": [0, 0.5, 9], "CapsuleCollider": {"radius": 0.1}})", 8.9F, -kForward},
      {R"({"position": [0, 1, 9], "rotation": [90, 0, 0], "CapsuleCollider": {}})", 8.5F, -kForward},
      {R"({"SceneryCollider": {"boxes": [0,1,40, 2,2,2, 0,0,0,  0,1,20, 9,2,2, 0,60,0]}})", 18, {-0.866F, 0, -0.5F}},
      {R"({"SceneryCollider": {"vertices": [-1,0,7, 1,0,7, 0,3,7], "triangles": [0, 1, 2]}})", 7, -kForward},
  };
  for (const auto& [node, distance, normal] : cases) {
    SCOPED_TRACE(node);
    const Ref<Object> object = Make(node);
    const RayHit hit = Physics::Raycast(kAhead, kFar);
    EXPECT_EQ(hit.object, object);
    EXPECT_TRUE(Near(hit.point, kAhead.At(distance)));
    EXPECT_TRUE(Near(hit.normal, normal));
    // Ending the ray 0.01 short of the surface shows that the length limits the hit exactly.
    EXPECT_FALSE(Physics::Raycast(kAhead, distance - 0.01F));
    object->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kAhead, kFar));
  }
}

TEST_F(Queries, RaysSkipTriggersMaskedLayersAndWhatTheyStartIn) {
  const Ref<Object> root = Make(R"({"position": [0, 1, 0], "BoxCollider": {}, "children": {
    "Far": {"position": [0, 0, 9], "BoxCollider": {}},
    "Trigger": {"position": [0, 0, 3], "BoxCollider": {"isTrigger": true}},
    "Player": {"position": [0, 0, 6], "layer": "Player", "BoxCollider": {}}}})");
  // The ray starts inside the root's box, passes the trigger at 3 and the masked player at 6, and
  // so ends at Far.
  EXPECT_EQ(Physics::Raycast(kAhead, kFar, LayerMask::Except({"Player"})).object->name, "Far");
  EXPECT_FALSE(Physics::Raycast({kAhead.origin, kZero}, kFar));

  root->Child("Trigger")->Get<Collider>()->SetTrigger(false);
  std::string order;
  // The hits come sorted by distance, 3, 6 and 9, although the scene lists Far first.
  for (const RayHit& hit : Physics::RaycastAll(kAhead, kFar)) order += hit.object->name;
  EXPECT_EQ(order, "TriggerPlayerFar");
}

TEST_F(Queries, RaysSeeChangesWithoutAStep) {
  const Ref<Object> root = Make(R"({"children": {"Box": {"position": [0, 1, 5], "BoxCollider": {}}}})");
  Step();
  root->SetPosition({0, 0, 2});
  EXPECT_FLOAT_EQ(Physics::Raycast(kAhead, kFar).distance, 6.5F);
  // The box is centred at 5 + 2 = 7. Its near face was at 6.5, and at scale 4 the half size of 2
  // brings it to 5.
  root->Child("Box")->SetLocalScale(Vec3(4));
  EXPECT_FLOAT_EQ(Physics::Raycast(kAhead, kFar).distance, 5);
  // Scaled by 4, the centre sinks to 1 - 1.2 = -0.2 and the half height is 1, so the top at 0.8
  // stays below the ray.
  root->FindInTree<BoxCollider>()->SetBox({0, -0.3F, 0}, {1, 0.5F, 1});
  EXPECT_FALSE(Physics::Raycast(kAhead, kFar));
}

TEST_F(Queries, AnOverlapTestsTheShapesThemselvesAndTakesTriggers) {
  Make(R"({"position": [0, 1, 0], "children": {
    "Inside": {"position": [1, 0, 0], "CapsuleCollider": {"isTrigger": true}},
    "Grazed": {"position": [0, 0, 8.4], "BoxCollider": {}},
    "Missed": {"position": [0, 0, 8.6], "BoxCollider": {}},
    "Masked": {"layer": "Player", "BoxCollider": {}}}})");
  // The sphere reaches z = 8. Grazed begins at 7.9 and Missed at 8.1, though both centres lie
  // outside.
  std::string found;
  for (const auto& collider : Physics::OverlapSphere(kUp, 8, LayerMask::Except({"Player"}))) found += collider->Name();
  EXPECT_EQ(found, "RootInsideGrazed");
}

// Over a tilted piece with a turned box and one beside it, from above, at and inside the boxes.
TEST_F(Queries, GroundIsWhatARayStraightDownMeetsFirst) {
  Make(R"({"position": [6, 0, 0], "rotation": [0, 30, 8], "SceneryCollider": {"boxes": [
    0, 0.2, 0, 3, 0.4, 2, 0, 0, 0,  1, 0.6, 0.3, 1, 0.4, 1, 0, 45, 0,  -1.2, 1.5, 0, 1, 1, 1, 20, 0, 0]}})");
  int met = 0, missed = 0;
  for (float x = 3; x < 9; x += 0.23F) {
    for (const float y : {0.1F, 0.5F, 1.2F, 2.4F}) {
      for (const float reach : {0.5F, 1.5F}) {
        const Vec3 point{x, y, 0.4F};
        // The ray covers the same span as the ground query, from reach above the point to reach
        // below it.
        const RayHit hit = Physics::Raycast({point + kUp * reach, -kUp}, 2 * reach);
        const std::optional<float> ground = Physics::GroundHeight(point, reach);
        EXPECT_EQ(ground, hit ? std::optional(hit.point.y) : std::nullopt) << x << " " << y << " " << reach;
        ++(ground ? met : missed);
      }
    }
  }
  // Both counts guard against a comparison that agrees only because nearly all of the 216 queries
  // hit, or nearly all miss.
  EXPECT_GT(met, 100);
  EXPECT_GT(missed, 20);
}

TEST_F(Queries, GroundFollowsSceneryThatMovesOrGoes) {
  const Ref<Object> piece = Make(R"({"position": [0, 0.5, 30], "SceneryCollider": {"boxes": [0,0,0, 2,1,2, 0,0,0]}})");
  // Searches from 1.3 down to 0.3. The top of the piece at 1 lies within that, and a floor at
  // height 0 doesn't, so nothing is found once the piece has gone.
  const auto groundAt = [](float z) { return Physics::GroundHeight({0, 0.8F, z}, 0.5F); };
  EXPECT_EQ(groundAt(30), 1);
  piece->SetPosition({0, 0.5F, 40});
  Step();
  EXPECT_EQ(groundAt(30), std::nullopt);
  EXPECT_EQ(groundAt(40), 1);
  piece->SetActive(false);
  EXPECT_EQ(groundAt(40), std::nullopt);
  piece->SetActive(true);
  EXPECT_EQ(groundAt(40), 1);
}

// The cases are no shape at all, a box with three numbers instead of nine, and a triangle that
// names vertex 1 when only vertex 0 exists. The error has to name the component.
TEST_F(Queries, BrokenSceneryIsRefused) {
  for (const char* node : {R"({"SceneryCollider": {}})", R"({"SceneryCollider": {"boxes": [1, 2, 3]}})",
                           R"({"SceneryCollider": {"vertices": [0, 0, 0], "triangles": [0, 0, 1]}})"}) {
    EXPECT_NE(ErrorOf([&] { Make(node); }).find("SceneryCollider"), std::string::npos) << node;
  }
}

}  // namespace
}  // namespace engine
