/*
 * Tests a jointed figure in its two states: kinematic, when its hit boxes follow the bones, and
 * dropped, when its parts fall as linked bodies. The constructor writes a bare skeleton that
 * Figure combines with the Figures/Ragdoll template. PartAt finds out by ray which part is at a
 * point, and Drop sets the bodies free and pushes them. Making them kinematic again and resetting
 * the pose brings the figure back up.
 */
#include "support/PhysicsTest.h"

namespace engine {
namespace {

class Ragdoll : public PhysicsTest {
 protected:
  Ragdoll() {
    // Each position is relative to the parent bone, so the head is at 0.98 + 0.27 + 0.24 + 0.08 =
    // 1.57 and the shins begin at 0.98 - 0.05 - 0.42 = 0.51.
    assets.Write("Templates/Skeleton.json", R"({"children": {"Hips": {"position": [0, 0.98, 0], "children": {
      "Chest": {"position": [0, 0.27, 0], "children": {
        "Neck": {"position": [0, 0.24, 0], "children": {"Head": {"position": [0, 0.08, 0]}}},
        "LeftArm": {"position": [-0.19, 0.19, 0], "children": {"LeftForearm": {"position": [-0.2, -0.2, 0]}}},
        "RightArm": {"position": [0.19, 0.19, 0], "children": {"RightForearm": {"position": [0.2, -0.2, 0]}}}}},
      "LeftThigh": {"position": [-0.1, -0.05, 0], "children": {"LeftShin": {"position": [0, -0.42, 0]}}},
      "RightThigh": {"position": [0.1, -0.05, 0], "children": {"RightShin": {"position": [0, -0.42, 0]}}}}}}})");
  }

  static Ref<Object> Figure() { return Make(R"({"template": ["Skeleton", "Figures/Ragdoll"]})"); }

  static void Drop(Object& figure, Vec3 force) {
    for (const auto& body : figure.FindAllInTree<RigidBody>()) {
      // A kinematic body takes no push, so it has to be freed before the force is added. Each body
      // gets the whole force, for one step.
      body->SetKinematic(false);
      body->AddForce(force);
    }
  }

  static std::string PartAt(float x, float y) {
    // Looks along z from -50 to 50 and sees only the Zombie layer, so floors and walls on other
    // layers can't answer. An empty name means that nothing was met.
    const RayHit hit = Physics::Raycast({{x, y, -50}, kForward}, 100, LayerMask::Only({"Zombie"}));
    return hit ? hit.object->name : "";
  }
};

TEST_F(Ragdoll, HitBoxesAreWhereTheBonesAreNow) {
  const Ref<Object> figure = Figure();
  EXPECT_EQ(PartAt(0, 1.7F), "Head");
  EXPECT_EQ(PartAt(0.1F, 0.3F), "RightShin");
  for (float y = 0.05F; y < 1.75F; y += 0.02F) EXPECT_NE(PartAt(0.1F, y), "") << "a gap at " << y;

  // Turned by 135 degrees, the forearm's offset of (0.2, -0.2) points straight up. At scale 2 the
  // arm is at x = 10 + 2 * 0.19 = 10.38, and the forearm begins at about 2 * (1.44 + 0.28) = 3.45,
  // below the ray at 4.2.
  figure->Child("RightArm")->SetLocalEuler({0, 0, 135});
  figure->SetLocalScale(Vec3(2));
  figure->SetPosition({10, 0, 0});
  EXPECT_EQ(PartAt(0, 1.7F), "");
  EXPECT_EQ(PartAt(10.38F, 4.2F), "RightForearm");
  EXPECT_EQ(Physics::OverlapSphere({10, 2, 0}, 8, LayerMask::Only({"Zombie"})).size(), 11);
}

// The nearest hit so far shortens the search, which must still find whatever lies before it.
TEST_F(Ragdoll, ARayStopsAtTheNearestOfWallsAndFigures) {
  const Ref<Object> near = Figure();
  Figure()->SetPosition({0, 0, 3});
  const Ref<Object> wall = Make(R"({"position": [0, 1, 1.5], "BoxCollider": {"size": [4, 4, 0.2]}})");
  const auto nearest = [] { return Physics::Raycast({{0, 1.3F, -50}, kForward}, 100).object; };
  EXPECT_EQ(nearest()->name, "Chest");
  // Both figures have a Chest, so the name alone doesn't tell which of them was hit.
  EXPECT_TRUE(nearest()->IsWithin(*near));
  near->SetPosition({0, 0, 6});
  EXPECT_EQ(nearest(), wall);
  wall->SetPosition({0, 1, 9});
  EXPECT_EQ(nearest()->name, "Chest");
  EXPECT_FALSE(nearest()->IsWithin(*near));
}

TEST_F(Ragdoll, HitBoxesAreReportedToOthersButStopNothing) {
  Figure();
  const Ref<Object> ball = Make(R"({"position": [0, 3, 0], "SphereCollider": {"radius": 0.1}, "RigidBody": {}})");
  std::vector<std::string> met;
  ball->Get<Collider>()->collisionEntered.Connect(nullptr, [&](const Contact& c) { met.push_back(c.other->Name()); });
  Pass(2);
  EXPECT_EQ(met.at(0), "Head");
  // The ball rests on the floor at its own radius, right below the head it met, so it has fallen
  // through the figure.
  EXPECT_TRUE(Near(ball->Position(), {0, 0.1F, 0}, 0.02F));
}

TEST_F(Ragdoll, FallsInOnePieceWithinItsLimitsAndComesToRest) {
  const struct {
    float scale;
    Vec3 force;
    float nearest;
    float farthest;
  } cases[] = {
      {1, {0, 0, 400}, 0.5F, 3}, {1, {0, 600, 2000}, 4, 12}, {2, {300, 0, -400}, 1, 5}, {1, {-500, 1500, 0}, 1, 6}};
  for (const auto& [scale, force, nearest, farthest] : cases) {
    SCOPED_TRACE(Length(force));
    const Ref<Object> figure = Figure();
    const Ref<Object> hips = figure->Child("Hips");
    const Ref<Object> shin = figure->Child("LeftShin");
    figure->SetLocalScale(Vec3(scale));
    shin->SetLocalEuler({30, 0, 0});
    Drop(*figure, force);
    // 225 steps of 0.02 s are 4.5 s of falling, and the knee is checked after each one, since a
    // limit broken for a moment wouldn't show at rest.
    for (int step = 0; step < 225; ++step) {
      Step();
      const Quat knee = shin->LocalRotation();
      // The turn about x is twice atan2(x, w). A quaternion and its negative mean the same turn
      // but give angles 360 degrees apart, hence SignedAngle before the limits are compared.
      const float bend = SignedAngle(glm::degrees(2 * std::atan2(knee.x, knee.w)));
      ASSERT_TRUE(bend > -20 && bend < 150) << bend;
    }
    const Vec3 resting = hips->Position();
    // Moving the root must not drag along parts that physics now places. The half second that
    // follows also shows that the hips have really come to rest.
    figure->SetPosition({5, 0, 0});
    Pass(0.5F);
    EXPECT_TRUE(Near(hips->Position(), resting, 0.01F));
    // Middle and half width of the allowed band: 0.5 to 3 becomes 1.75 give or take 1.25.
    EXPECT_NEAR(Length(Flat(resting)), (nearest + farthest) / 2, (farthest - nearest) / 2);
    EXPECT_EQ(shin->LocalPosition(), Vec3(0, -0.42F, 0));
    for (const auto& limb : figure->FindAllInTree<Limb>()) {
      EXPECT_NEAR(limb->Position().y, 0.25F * scale, 0.25F * scale) << limb->Name();
    }
    figure->SetActive(false);
  }
}

TEST_F(Ragdoll, SurvivesLosingAPartAndCanBeRevived) {
  const Ref<Object> figure = Figure();
  Drop(*figure, {0, 0, 400});
  Pass(0.2F);
  figure->Child("Head")->Destroy();
  // The arm stays as an object but loses its body in mid-fall, while the head goes altogether, so
  // joints lose a partner in two ways.
  figure->Child("LeftArm")->Get<RigidBody>()->Remove();
  Pass(2);
  EXPECT_LT(figure->Child("Chest")->Position().y, 0.5F);

  for (const auto& body : figure->FindAllInTree<RigidBody>()) {
    body->SetKinematic(true);
    body->Owner().SetLocalRotation(kNoRotation);
  }
  // Only the hips need a new position, because the other bones keep their offsets. The chest
  // returns to 1 + 0.27 = 1.27, and the ray at 1.4 meets it.
  figure->Child("Hips")->SetLocalPosition(kUp);
  Pass(1);
  EXPECT_EQ(PartAt(0, 1.4F), "Chest");
}

}  // namespace
}  // namespace engine
