/*
 * Steps physics and navigation by hand inside a world's frame, between BeginFrame and EndFrame, so
 * that tests can advance a scene by exact times.
 */
#pragma once

#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace engine {

// As the first base of PhysicsTest, the services are built before the world and destroyed after
// it.
struct PhysicsServices {
  Physics physics;
  Navigation navigation;
};

// A world with physics, navigation and a ground whose top is at y 0.
class PhysicsTest : protected PhysicsServices, public WorldTest {
 protected:
  void Step(float seconds = Time::kFixedStep) {
    world.BeginFrame(seconds);
    physics.Update();
    navigation.Update();
    world.EndFrame();
  }
  void Pass(float seconds, float framesPerSecond = 50) {
    // One second at 50 frames becomes 50 steps of 0.02.
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) Step(1 / framesPerSecond);
  }

  Ref<Object> ground = Make(R"({"SceneryCollider": {"boxes": [0, -1, 0, 400, 2, 400, 0, 0, 0]}})");
};

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 0.002F) {
  return testing::AssertionResult(Distance(actual, expected) <= tolerance)
         << fmt::format("it is at ({}, {}, {})", actual.x, actual.y, actual.z);
}

}  // namespace engine
