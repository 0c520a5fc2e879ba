/*
 * Checks how a camera maps points between world, viewport and screen, and which camera counts as
 * the one on screen. A camera takes its aspect from the fixture's 800 x 400 window unless it draws
 * into a texture, so resizing the window or setting a target changes the results.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Window.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class CameraTest : public WorldTest {
 protected:
  Window window{{.size = {800, 400}}};
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(Distance(actual, expected), 2e-3F) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraTest, MapsBetweenWorldViewportAndScreen) {
  const auto camera =
      Make(R"({"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 3, "Camera": {"fieldOfView": 90}})")
          ->Get<Camera>();
  // Turned by 90 degrees, the camera looks along +X with -Z to its right, so this point is 10
  // ahead, 10 right and 5 up. At that depth the view is 40 wide and 20 high: 0.5 + 10 / 40 = 0.75
  // and 0.5 + 5 / 20 = 0.75. The scale of 3 must not count.
  const Vec3 upRight(10, 6, -10);
  ExpectNear(camera->WorldToViewport(upRight), {0.75F, 0.75F, 10});
  ExpectNear(camera->WorldToScreen(upRight), {600, 300, 10});
  ExpectNear(camera->ScreenToWorld({600, 300, 10}), upRight);
  ExpectNear(camera->WorldToViewport({-4, 1, 0}), {0.5F, 0.5F, -4});
  EXPECT_TRUE(std::isfinite(camera->WorldToViewport({0, 1, 0}).x));

  const Ray ray = camera->ScreenRay({600, 300});
  ExpectNear(ray.At(Distance(ray.origin, upRight)), upRight);
  EXPECT_NEAR(ray.origin.x, camera->nearPlane, 1e-5F);

  // A square target halves the width of the view, which puts the point on the right edge.
  camera->target = MakeRenderTexture({100, 100});
  ExpectNear(camera->WorldToScreen(upRight), {100, 75, 10});
}

TEST_F(CameraTest, AnOrthographicOneKeepsItsHeightAtEveryDepthAndWindowSize) {
  const auto camera = Make(R"({"position": [4000, 0, 0], "Camera": {"orthographic": true}})")->Get<Camera>();
  // Half the height is 5, and the window's aspect of 2 makes half the width 10.
  ExpectNear(camera->ViewportToWorld({1, 1, 50}), {4010, 5, 50});
  window.Resize({400, 400});
  ExpectNear(camera->ViewportToWorld({1, 1, 7}), {4005, 5, 7});
  ExpectNear(camera->ViewportRay({0, 0}).direction, kForward);
}

TEST_F(CameraTest, TheOneOnScreenIsTheLastThatFillsIt) {
  // Interface has the highest order but keeps what lies under it, and Showcase gets a texture to
  // draw into, so neither can fill the screen.
  const auto root = Make(R"({"children": {"Kill": {"Camera": {"order": 1}}, "Main": {"Camera": {}},
      "Interface": {"Camera": {"order": 9, "background": "Keep"}}, "Showcase": {"Camera": {"order": 5}}}})");
  root->Child("Showcase")->Get<Camera>()->target = MakeRenderTexture({8, 8});
  EXPECT_EQ(Camera::OnScreen()->Name(), "Kill");
  root->Child("Kill")->SetActive(false);
  EXPECT_EQ(Camera::OnScreen()->Name(), "Main");
  root->Child("Main")->Get<Camera>()->SetEnabled(false);
  EXPECT_FALSE(Camera::OnScreen());
}

}  // namespace
}  // namespace engine
