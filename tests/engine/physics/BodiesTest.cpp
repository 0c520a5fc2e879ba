/*
 * Puts rigid bodies into small scenes built from JSON, moves time on with Step or Pass, and
 * compares the velocities, positions and contacts that come out with values worked out by hand.
 * Expected speeds rest on a default step of 0.02 s, and frames of other lengths are mixed in on
 * purpose. Tests that run several cases in one world switch the earlier object off at the end of a
 * round, so that it stays out of the next one.
 */
#include "support/PhysicsTest.h"

namespace engine {
namespace {

class Bodies : public PhysicsTest {
 protected:
  // A mass of 10 without gravity keeps the sums short: an impulse of 20 adds a speed of 2, and
  // nothing else changes the speed but what a test applies.
  static Ref<RigidBody> Floating() {
    return Make(R"({"position": [0, 9, 0], "SphereCollider": {}, "RigidBody": {"mass": 10, "useGravity": false}})")
        ->Get<RigidBody>();
  }
};

TEST_F(Bodies, AnImpulseActsAtOnceAndAForceForOneStep) {
  const Ref<RigidBody> body = Floating();
  body->AddImpulse({20, 0, 0});
  // 500 on a mass of 10 for one step of 0.02 s adds a speed of 1. Pass(1) runs many steps, so a
  // force that stayed on would end far above 1.
  body->AddForce({0, 0, 500});
  EXPECT_TRUE(Near(body->Velocity(), {2, 0, 0}));
  Pass(1);
  EXPECT_TRUE(Near(body->Velocity(), {2, 0, 1}));

  body->SetKinematic(true);
  const Vec3 frozen = body->Position();
  body->AddImpulse({20, 0, 0});
  Pass(1);
  EXPECT_EQ(body->Position(), frozen);
}

TEST_F(Bodies, AnExplosionFadesWithDistance) {
  // The push falls off linearly up to the radius of 8. At 2 it is 2000 * (1 - 2/8) = 1500, which
  // gives mass 10 a speed of 3 in one step of 0.02 s; at 6 it is 500 and gives 1; 9 lies outside
  // and gives 0.
  for (const auto& [distance, speed] : {std::pair(2.0F, 3.0F), {6, 1}, {9, 0}}) {
    const Ref<RigidBody> body = Floating();
    body->AddExplosionForce(2000, {-distance, 9, 0}, 8);
    Step();
    EXPECT_TRUE(Near(body->Velocity(), {speed, 0, 0}));
    body->SetActive(false);
  }
}

TEST_F(Bodies, ALeapEndsWithAVerticalVelocityOfExactlyZero) {
  for (const float height : {0.0F, 2.5F, 30.0F}) {
    SCOPED_TRACE(height);
    const Ref<Object> figure = Make(R"({"RigidBody": {"isKinematic": true, "freezeRotation": true},
                                        "BoxCollider": {"center": [0, 0.9, 0], "size": [0.5, 1.8, 0.5]}})");
    const Ref<RigidBody> body = figure->Get<RigidBody>();
    figure->SetPosition(kUp * height);
    body->SetKinematic(false);
    body->SetVelocity({0, 4, 4});
    float flight = 0;
    // The loop ends on an exact comparison with 0, so a landing that leaves a tiny remainder runs
    // on to the limit of 5 s and fails the flight time below. The figure is also turned from code
    // in each frame, which must not disturb the leap.
    for (; body->Velocity().y != 0 && flight < 5; flight += 1 / 119.0F) {
      figure->SetEulerAngles({0, flight * 90, 0});
      Step(1 / 119.0F);
    }
    // The expected time is the positive root of height + 4t - 9.81t²/2 = 0, for example 8 / 9.81 =
    // 0.82 s from the ground.
    EXPECT_NEAR(flight, (4 + std::sqrt(16 + 2 * 9.81 * height)) / 9.81, 0.09);
    for (int i = 0; i < 50; ++i) {
      Step();
      ASSERT_EQ(body->Velocity().y, 0) << i;
    }
    EXPECT_NEAR(figure->Position().y, 0, 0.02);
    figure->SetActive(false);
  }
}

TEST_F(Bodies, MotionIsEvenBetweenSteps) {
  const Ref<RigidBody> body = Floating();
  // 11.9 per second makes 0.1 in a frame of 1/119 s. Such a frame is shorter than a step, so some
  // frames hold no step at all, and a position that moved only with the steps would miss the
  // tolerance.
  body->SetVelocity({11.9F, 0, 0});
  Pass(0.1F, 119);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = body->Position().x;
    Step(1 / 119.0F);
    EXPECT_NEAR(body->Position().x - before, 0.1, 0.001);
  }
}

TEST_F(Bodies, ASleeperWaitsForAPushAndFollowsWhenMoved) {
  const Ref<Object> bin = Make(R"({"position": [0, 3, 0], "RigidBody": {"startAsleep": true}, "children": {
    "A": {"position": [-1, 0, 0], "BoxCollider": {}}, "B": {"position": [1, 0, 0], "BoxCollider": {}}}})");
  Pass(1);
  EXPECT_EQ(bin->Position(), Vec3(0, 3, 0));
  bin->Get<RigidBody>()->AddImpulse(kUp);
  Pass(5);
  EXPECT_TRUE(Near(bin->Position(), {0, 0.5F, 0}, 0.1F));
  bin->SetPosition({20, 4, 0});
  bin->SetLocalScale(Vec3(2));
  Pass(3);
  // At scale 2 the boxes are 2 high, so the bin comes to rest with its centre at 1 instead of 0.5.
  EXPECT_TRUE(Near(bin->Position(), {20, 1, 0}, 0.15F));
}

// Only the parent of the obstacle is moved, once while a step reads it and twice between two steps.
TEST_F(Bodies, LandOnAnObstacleWhereCodeLastPutIt) {
  const Ref<Object> stand = Make(R"({"children": {"Top": {"position": [0, 2, 0], "BoxCollider": {}}}})");
  const Ref<Object> ball = Make(R"({"position": [0, 6, 0], "SphereCollider": {}, "RigidBody": {}})");
  Pass(1);
  EXPECT_NEAR(ball->Position().y, 3, 0.05F);
  // The last place counts: Top is then at -1 + 2 = 1 with its upper face at 1.5, and the ball of
  // radius 0.5 rests at 2. The shift of 0.3 keeps the box under the ball.
  for (const Vec3& place : {Vec3(0, -1.5F, 0), Vec3(0.3F, -1, 0)}) {
    stand->SetPosition(place);
    EXPECT_NEAR(stand->Child("Top")->Position().y, place.y + 2, 1e-5F);
  }
  Pass(1);
  EXPECT_NEAR(ball->Position().y, 2, 0.05F);
}

TEST_F(Bodies, AFastBodyStopsAtAThinWall) {
  Make(R"({"SceneryCollider": {"boxes": [5, 9, 0, 0.05, 9, 9, 0, 0, 0]}})");
  const Ref<RigidBody> body = Floating();
  body->Owner().SetLocalScale(Vec3(0.2F));
  // 32000 on a mass of 10 is a speed of 3200, or 64 in a step of 0.02 s, while the body is 0.2
  // across and the wall 0.05 thick. Tests at the ends of a step alone would miss the wall.
  body->AddImpulse({32000, 0, 0});
  Pass(1);
  EXPECT_LT(body->Position().x, 5);
}

TEST_F(Bodies, KinematicTriggersReportEachEntryOnce) {
  // Own is a solid box in the same place and under the same body as Part, so the trigger would
  // list it if it reported colliders of its own body.
  const Ref<Object> gate = Make(R"({"position": [0, 2, 0], "RigidBody": {"isKinematic": true}, "children": {
    "Part": {"BoxCollider": {"isTrigger": true}}, "Own": {"BoxCollider": {}}}})");
  const Ref<Object> walker = Make(R"({"BoxCollider": {"isTrigger": true}, "RigidBody": {"isKinematic": true}})");
  std::vector<Ref<Collider>> entered;
  gate->FindInTree<Collider>()->triggerEntered.Connect(nullptr, [&](const Contact& c) { entered.push_back(c.other); });
  // Unit boxes overlap while their centres are less than 1 apart. The walker enters at 0.9, stays
  // in at 0 without a second report, leaves at 2 and is reported again on its return.
  for (const auto& [z, count] : {std::pair(1.1F, 0U), {0.9F, 1}, {0, 1}, {2, 1}, {0, 2}}) {
    walker->SetPosition({0, 2, z});
    Pass(0.1F);
    EXPECT_EQ(entered, std::vector(count, walker->Get<Collider>())) << z;
  }
}

TEST_F(Bodies, AThrownKinematicBodyMeetsWhatItSkipsBetweenFrames) {
  const Ref<Object> wall = Make(R"({"SceneryCollider": {"boxes": [0, 2, 4, 9, 4, 0.2, 0, 0, 0]}})");
  const Ref<Object> thrown =
      Make(R"({"position": [0, 2, 0], "SphereCollider": {"radius": 0.1}, "RigidBody": {"isKinematic": true}})");
  std::vector<Contact> contacts;
  thrown->Get<Collider>()->collisionEntered.Connect(nullptr, [&](const Contact& c) { contacts.push_back(c); });
  // Neither 2.5 nor 5 touches the wall, so the contact has to come from the path between them. The
  // near face is at 3.9, and the ball of radius 0.1 touches it with its centre at 3.8.
  for (const float z : {0.0F, 2.5F, 5.0F, 7.5F}) {
    thrown->SetPosition({0, 2, z});
    Step(0.05F);
  }
  ASSERT_EQ(contacts.size(), 1);
  EXPECT_EQ(contacts[0].other, wall->Get<Collider>());
  EXPECT_TRUE(Near(contacts[0].position, {0, 2, 3.8F}));
}

TEST_F(Bodies, AContactListenerMayDoAnything) {
  const std::function<void(Object&)> deeds[] = {
      [](Object& object) { object.Destroy(); },
      [](Object& object) { object.SetActive(false); },
      [](Object& object) { object.Get<RigidBody>()->SetKinematic(true); },
      [](Object& object) { object.Get<RigidBody>()->Remove(); },
      [](Object& object) { object.SetParent(Make(R"({"scale": 0, "BoxCollider": {}, "RigidBody": {}})")); },
      [](Object&) { Fail("a broken listener"); },
  };
  float x = 0;
  for (const auto& deed : deeds) {
    const Ref<Object> ball = Make(R"({"SphereCollider": {}, "RigidBody": {}})");
    ball->SetPosition({x += 5, 1, 0});
    int calls = 0;
    ball->Get<Collider>()->collisionEntered.Connect(nullptr, [&](const Contact&) {
      // The deed is done only on the first call, since some deeds leave the ball able to touch
      // something again.
      if (++calls == 1) deed(*ball);
    });
    Pass(1, 10);
    EXPECT_GE(calls, 1) << x;
    if (ball) ball->SetActive(false);
  }
  // Only the listener that throws leaves a fault; the other deeds must pass without one.
  EXPECT_EQ(TakeFaults().size(), 1);
}

}  // namespace
}  // namespace engine
