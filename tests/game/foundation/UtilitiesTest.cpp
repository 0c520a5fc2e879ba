/*
 * Runs small helper components inside the launched game, each test building its own scene from
 * inline JSON. Open loads the scene, launches and steps two frames before a test looks at
 * anything. The tests then send input or toggle objects, and read the outcome from the camera, the
 * object tree or the bodies in the world.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/foundation/utilities/CustomPostProcessing.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class UtilitiesTest : public GameTest {
 protected:
  void Open(std::string_view scene) {
    UseScene(scene);
    Launch();
    Frames(2);
  }

  static Ref<Object> Named(std::string_view name) { return World::Get().Top().FindChild(name); }
};

TEST_F(UtilitiesTest, AFilterLastsWhileItIsEnabledAndASavedObjectGoesWhenHidden) {
  Open(
      R"({"children": {"Eye": {"Camera": {}, "CustomPostProcessing": {"material": {"vignette": 0.5}}, "SaveMe": {}}}})");
  EXPECT_EQ(The<Camera>().screenMaterial.value().vignette, 0.5F);
  The<CustomPostProcessing>().SetEnabled(false);
  EXPECT_FALSE(The<Camera>().screenMaterial);
  Named("Eye")->SetActive(false);
  Frames();
  EXPECT_FALSE(Named("Eye"));
}

TEST_F(UtilitiesTest, TheNoticeLetsFrozenTimeRunAgain) {
  Open(
      R"({"children": {"Mover": {"Test": {}, "rotation": [0, 90, 0]}, "Screen": {"Canvas": {"space": "Screen"}, "children": {
    "Notice": {"ChangeModelPanel": {"EnterBtn": "Enter"}, "children": {"Enter": {"template": "Kit/Button"}}}}}}})");
  Time::Get().scale = 0;
  // W stays down to the end of the test, so frozen time alone keeps the mover at the origin. Its
  // turn of 90 degrees about y points forward along x, which is why x is measured.
  Send(KeyEvent{Keyboard::W, true});
  Frames(20);
  EXPECT_EQ(Named("Mover")->Position(), kZero);
  TapOn("Notice/Enter");
  RunFor(1);
  EXPECT_FALSE(Named("Notice"));
  EXPECT_NEAR(Named("Mover")->Position().x, 4, 0.2F);
}

TEST_F(UtilitiesTest, TheTrialTurretFiresAtWhatItSees) {
  assets.Write("Templates/Ball.json", R"({"SphereCollider": {}, "RigidBody": {"mass": 8, "useGravity": false}})");
  Open(R"({"children": {"Wall": {"position": [0, 0, 50], "BoxCollider": {}}, "Turret": {"Camera": {},
    "GmmeTest": {"gunBody": ".", "gunHead": "Head", "firePoint": "Head", "bullet": "Ball", "mainCamera": "."},
    "children": {"Head": {"position": [0, -2, 0]}}}}})");
  Send(KeyEvent{Keyboard::Space, true});
  RunFor(0.7F);
  // At a speed of 10 a ball covers at most 7 units in 0.7 seconds, so none has reached the wall at
  // 50 when the velocity is read.
  const auto balls = FindAllInWorld<RigidBody>();
  ASSERT_EQ(balls.size(), 3);
  EXPECT_NEAR(balls[0]->Velocity().z, 10, 0.3F);
}

}  // namespace
}  // namespace game
