/*
 * Draws small scenes offscreen and compares single pixels with the colours they should have. The
 * fixture launches the app and sets a camera before a blue background; a test adds panels, lights
 * or effects, and its helpers turn a world point into a screen position, draw a frame and read
 * that pixel back. Reading a pixel therefore draws a new frame, with whatever was changed since
 * the last one. Renderer settings and the camera are shared by the steps of a test, so their order
 * matters.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/EffectSource.h"
#include "engine/render/Lights.h"
#include "engine/render/MeshRenderer.h"
#include "support/AppTest.h"
#include "support/TestModel.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// A green glow one metre in front of the origin and a red band one metre behind it, so that a
// panel at the origin stands between the two.
struct Sparks final : EffectSource {
  void Submit(EffectBatch& batch) const override {
    batch.Add({.blend = Blend::Additive},
              std::array{Billboard{.position = {0, 1, -1}, .size = {1, 1}, .color = kGreen}});
    batch.Add({}, std::array{RibbonPoint{{-4, 1, 1}, 0.6F, kRed}, RibbonPoint{{4, 1, 1}, 0.6F, kRed}});
  }
};

// The camera looks at a blue background, and at whatever stands around (0, 1, 0).
class RendererTest : public AppTest {
 protected:
  RendererTest() {
    TestModel model;
    assets.Write("Models/Panel.glb", model.Bytes());
    // Panel.glb is written by now, so the skin goes into Figure.glb alone.
    model.json["nodes"][1]["skin"] = 0;
    assets.Write("Models/Figure.glb", model.Bytes());
    options.mode = WindowMode::Offscreen;
    options.size = {160, 120};
    Launch();
    camera = Make(R"({"position": [0, 1, -6], "Camera": {"background": "Color", "backgroundColor": "#0000ff"}})")
                 ->Get<Camera>();
  }

  static Ref<Object> Make(std::string_view json) { return Instantiate(Document::Parse(json, "test"), "Thing"); }
  static Ref<MeshRenderer> UnlitPanel(Color tint, Vec3 position = kZero) {
    const auto object = Make(R"({"model": "Panel", "rotation": [0, 180, 0]})");
    object->SetPosition(position);
    const auto renderer = object->FindInTree<MeshRenderer>();
    // With full glow and no light needed, a pixel of the panel shows the tint itself and can be
    // compared exactly enough.
    renderer->SetMaterial({.tint = tint, .glow = 1});
    return renderer;
  }
  // The sun comes from behind the wall, whose shadow covers the ground 2 m in front of it.
  Ref<Object> SunlitGround(const std::string& wall) {
    // A pitch of -90 degrees turns the panel's front up and its upper edge towards -Z. It is 2
    // high, so at scale 20 it covers the ground from z = 20 to z = -20.
    Make(R"({"Scenery": {}, "model": "Panel", "position": [0, 0, 20], "rotation": [-90, 0, 0], "scale": 20})");
    Make(R"({"rotation": [45, 180, 0], "Sun": {}})");
    camera->Owner().SetPosition({0, 4, -6});
    camera->Owner().LookAt(kZero);
    return Make(wall);
  }

  Color Pixel(Vec2 screen) {
    Renderer::Get().Draw();
    // Screen positions count from the bottom and rows of the picture from the top: in a picture
    // 120 high, y = 0 is row 119.
    return Renderer::Get().ReadPixels().At(int(screen.x), Window::ScreenSize().y - 1 - int(screen.y));
  }
  Color Seen(Vec3 point) { return Pixel(camera->WorldToScreen(point)); }
  // Both points are 1.4 metres in front of the wall, but the wall reaches just one metre to either
  // side, so x = 2 is in the sun and x = 0 in the shadow. Without a shadow the difference is about
  // zero.
  float ShadowDepth() { return Seen({2, 0, -1.4F}).g - Seen({0, 0, -1.4F}).g; }

  Ref<Camera> camera;
};

// Colours match when they are less than 0.08 apart as points in four dimensions, so a wrong alpha
// counts as much as a wrong red.
testing::AssertionResult Looks(Color actual, Color expected) {
  const Color d = actual - expected;
  if (glm::length(Vec4(d.r, d.g, d.b, d.a)) < 0.08F) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a;
}

TEST_F(RendererTest, ThingsAppearWhereTheCameraMapsThemAtEveryScaleAndWindowSize) {
  UnlitPanel(kRed, {1.5F, 1, 0});
  UnlitPanel(kGreen, {2.5F, 0, 2});
  // World points are mapped anew for each size, so the same three must show the same colours at
  // half resolution and in a smaller window.
  for (const auto& [scale, size] : {std::pair(1.0F, Size(160, 120)), {0.5F, Size(160, 120)}, {1.0F, Size(120, 90)}}) {
    Renderer::Get().resolutionScale = scale;
    Window::Get().Resize(size);
    EXPECT_TRUE(Looks(Seen({1.5F, 1.5F, 0}), kRed));
    EXPECT_TRUE(Looks(Seen({2.5F, 0.4F, 2}), kGreen));
    EXPECT_TRUE(Looks(Seen({-1.5F, 1.5F, 0}), kBlue));
  }
  camera->layers = LayerMask::Only({"Other"});
  EXPECT_TRUE(Looks(Seen({1.5F, 1.5F, 0}), kBlue));
  // With no camera left to fill the screen, even the blue background is gone.
  camera->SetEnabled(false);
  EXPECT_TRUE(Looks(Seen(kUp), kBlack));
}

TEST_F(RendererTest, SceneryShadowsAreDrawnOnceAndAgainOnlyWhenTheyHaveTo) {
  const auto wall = SunlitGround(R"({"Scenery": {}, "model": "Panel"})");
  // The count is read after the frame has been presented.
  const auto mapsDrawn = [] {
    Renderer::Get().Draw();
    Renderer::Get().Present();
    return Renderer::Get().Stats().sceneryShadowMaps;
  };
  EXPECT_EQ(mapsDrawn(), 1);
  EXPECT_GT(ShadowDepth(), 0.2F);
  // Neither a thing that is not scenery nor a small step of the camera may cost a new map.
  UnlitPanel(kRed, {9, 0, 0});
  camera->Owner().SetPosition({0.5F, 4, -6});
  EXPECT_EQ(mapsDrawn(), 0);

  Sun& sun = *FindInWorld<Sun>();
  sun.shadowStrength = 0;
  EXPECT_NEAR(ShadowDepth(), 0, 0.03F);
  sun.shadowStrength = 1;
  // Hiding a piece of scenery must take its shadow away too, so an old map may not be kept here.
  wall->SetActive(false);
  EXPECT_NEAR(ShadowDepth(), 0, 0.03F);
  sun.Owner().SetEulerAngles({30, 0, 0});
  EXPECT_EQ(mapsDrawn(), 1);
  // This far away, the map drawn around the earlier place no longer serves.
  camera->Owner().SetPosition({0, 4, 60});
  EXPECT_EQ(mapsDrawn(), 1);
}

TEST_F(RendererTest, AFigureHasABlobAtLowQualityAndItsOwnShapeAtHigh) {
  SunlitGround(R"({"model": "Figure"})");
  // The point lies in the shadow of the figure's true outline, but outside the round blob that
  // stands for it at low quality. So it is as bright as open ground first, and clearly darker once
  // the quality is high.
  const Vec3 corner(-0.72F, 0, -1.1F);
  const float sunlit = Seen({-2, 0, -1.7F}).g;
  EXPECT_GT(ShadowDepth(), 0.05F);
  EXPECT_NEAR(Seen(corner).g, sunlit, 0.04F);
  Renderer::Get().quality = Quality::High;
  EXPECT_LT(Seen(corner).g, sunlit - 0.2F);
}

TEST_F(RendererTest, FogHidesTheGroundWhereItMeetsTheSkyAndALampLightsWhatIsNear) {
  Make(R"({"Scenery": {}, "model": "Panel", "position": [0, 0, 90], "rotation": [-90, 0, 0], "scale": 50})");
  Make(R"({"model": "Panel", "position": [-3, 0, 0], "rotation": [0, 180, 0]})");
  Make(R"({"Sky": {"glow": "#000000", "cloudCover": 0}, "Sun": {"intensity": 0}})");
  camera->background = Background::Sky;
  Renderer::Get().atmosphere = {.fog = true, .fogColor = kGreen, .fogStart = 10, .fogEnd = 15, .ambient = kBlack};
  // The camera is 21 metres from this point, past the fog's end at 15. The next point is beyond
  // the ground's edge at z = 90, where the sky has to take the fog's colour for the edge to
  // vanish. The third is about 4 metres away, before the fog starts, and black for want of light.
  EXPECT_TRUE(Looks(Seen({0, 0, 15}), kGreen));
  EXPECT_TRUE(Looks(Seen({0, 0, 1000}), kGreen));
  EXPECT_TRUE(Looks(Seen({0, 0, -2}), kBlack));

  const float unlit = Seen({-3, 1, 0}).r;
  Make(R"({"position": [-3, 1, -1], "PointLight": {"color": "#ff0000", "range": 6}})");
  EXPECT_GT(Seen({-3, 1, 0}).r, unlit + 0.5F);
}

TEST_F(RendererTest, AShowcaseIsUprightAndClearAroundItsModelInTheOverlay) {
  // At a height of 100 the panel is out of the main camera's view. Its lower edge is level with
  // the showcase camera, so it fills the upper half of that picture and leaves the lower half
  // empty.
  UnlitPanel(kRed, {0, 100, 0});
  const auto showcase =
      Make(R"({"position": [0, 100, -2], "Camera": {"background": "Color", "studio": true}})")->Get<Camera>();
  showcase->target = MakeRenderTexture({32, 32});
  const auto shownAt = [&](Vec2 pixel, bool grey) {
    // The quad has to be added for every frame: the overlay forgets it once drawn, as the plain
    // read below shows.
    Overlay::Get().AddQuad(
        {.texture = showcase->target, .grey = grey},
        std::array<OverlayVertex, 4>{{{{0, 0}, {0, 1}}, {{0, 80}, {0, 0}}, {{80, 80}, {1, 0}}, {{80, 0}, {1, 1}}}});
    return Pixel(pixel);
  };
  EXPECT_TRUE(Looks(shownAt({40, 60}, false), kRed));
  // The blue here is the main picture, seen through the empty half of the showcase.
  EXPECT_TRUE(Looks(shownAt({40, 20}, false), kBlue));
  // Grey weighs the channels by brightness, and pure red comes to 0.3.
  EXPECT_TRUE(Looks(shownAt({40, 60}, true), {0.3F, 0.3F, 0.3F, 1}));
  EXPECT_TRUE(Looks(Pixel({40, 60}), kBlue));
  EXPECT_TRUE(Looks(Renderer::Get().ReadPixels(showcase->target).At(16, 28), kClear));
}

TEST_F(RendererTest, WhatIsWrittenIntoAnAtlasLaterIsShown) {
  const auto atlas = std::make_shared<Texture>(Size(1, 3), Texture::Format::Coverage);
  const auto shown = [&] {
    // Of three rows, 0.9 * 3 = 2.7 falls into the last, row 2.
    const Vec2 lastRow(0.5F, 0.9F);
    Overlay::Get().AddTriangles(
        {atlas},
        std::array<OverlayVertex, 3>{{{{0, 0}, lastRow, kRed}, {{0, 80}, lastRow, kRed}, {{80, 0}, lastRow, kRed}}});
    return Pixel({35, 35});
  };
  EXPECT_TRUE(Looks(shown(), kBlue));
  atlas->Write({0, 2}, {1, 1}, std::array<std::uint8_t, 1>{128});
  // A second write before the next frame must not make the first one be lost. Row 2 keeps 128 of
  // 255, which mixes red and blue half and half.
  atlas->Write({0, 0}, {1, 1}, std::array<std::uint8_t, 1>{255});
  EXPECT_TRUE(Looks(shown(), {0.5F, 0, 0.5F, 1}));
}

// The driver is called on a thread of its own: what fails there is heard on this one, and later frames are drawn.
TEST_F(RendererTest, AFaultWhilePaintingIsHeardHereAndTheFramesAfterItAreDrawn) {
  const auto panel = UnlitPanel(kRed);
  const Mesh& mesh = *panel->mesh;  // as if another driver had taken its vertices
  for (const Vertex& vertex : mesh.vertices) mesh.positions.push_back(vertex.position);
  mesh.vertices.clear();
  // The fault does not come out of this call but out of the presenting of the frame.
  Renderer::Get().Draw();
  EXPECT_EQ(ErrorOf([] { Renderer::Get().Present(); }), "mesh \"Panel\" has given its vertices to another driver");
  // The broken mesh must be out of the next frame, or it would fail again.
  panel->SetEnabled(false);
  EXPECT_TRUE(Looks(Seen({0, 1, 0}), kBlue));
}

TEST_F(RendererTest, EffectsAndGlassBlendInFrontOfSurfacesAndHideBehindThem) {
  const auto panel = UnlitPanel(kBlue);
  NewObject("Sparks")->Add<Sparks>();
  // Additive green on the blue panel gives cyan. At x = 2 the panel has ended and the red band
  // shows; at x = 0.85 the panel hides the band, and the line of sight passes the glow at 0.71,
  // beyond its half width of 0.5.
  EXPECT_TRUE(Looks(Seen({0, 1, -1}), {0, 1, 1, 1}));
  EXPECT_TRUE(Looks(Seen({2, 1, 1}), kRed));
  EXPECT_TRUE(Looks(Seen({0.85F, 1, 0}), kBlue));
  panel->SetMaterial({.tint = kGreen.WithAlpha(0.5F), .glow = 1, .blend = Blend::Transparent});
  // A height of 0.2 is below both glow and band, so half green mixes with the plain blue
  // background.
  EXPECT_TRUE(Looks(Seen({0, 0.2F, 0}), {0, 0.5F, 0.5F, 1}));
}

TEST_F(RendererTest, TheLensBlursOnlyWhatIsOutOfFocusAndTheScreenMaterialFiltersAll) {
  UnlitPanel(kRed);
  // One pixel within the panel's right edge, where the least blur lets in blue from beside it.
  const Vec2 justInside = Vec2(camera->WorldToScreen({1, 1, 0})) - Vec2(1, 0);
  Lens& lens = *camera->Owner().Add<DepthOfField>();
  // The panel is 6 metres from the camera and so in focus; a focus at 1 metre puts it out.
  lens = {.focusDistance = 6, .aperture = 3, .blurAmount = 1};
  EXPECT_TRUE(Looks(Pixel(justInside), kRed));
  lens.focusDistance = 1;
  EXPECT_GT(Pixel(justInside).b, 0.1F);

  lens.blurAmount = 0;
  camera->screenMaterial = {.saturation = 0};
  EXPECT_TRUE(Looks(Seen(kUp), {0.3F, 0.3F, 0.3F, 1}));
}

}  // namespace
}  // namespace engine
