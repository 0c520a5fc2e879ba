/*
 * Checks which triangles of a small panel a draw list keeps, and where it puts the vertices of a
 * skinned one. The fixture writes the same model twice, rigid and with a skin, and both go through
 * one helper that starts the list anew, adds the object's pose and counts what is left. The list
 * stays filled afterwards, so a test can look at the skinned vertices of the latest call.
 */
#include "engine/assets/ModelTemplate.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestModel.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class DrawListTest : public WorldTest {
 protected:
  DrawListTest() {
    world.templates.readModel = ReadModelTemplate;
    TestModel model;
    assets.Write("Models/Rigid.glb", model.Bytes());
    // Rigid.glb is already written, so the skin and the joint's name go into the second file
    // alone.
    model.json["nodes"][1]["skin"] = 0;
    model.json["nodes"][1]["name"] = "Head";
    assets.Write("Models/Skinned.glb", model.Bytes());
  }

  // As seen from the origin along +Z.
  int Triangles(Ref<Object> object, float zoom = 1, Vec2 pixels = {}) {
    // The half extent is per metre of depth: at 5 metres the view reaches 0.4 * 5 = 2 metres to
    // either side. A zoom of 8 narrows it eightfold.
    list.Begin({.halfExtent = Vec2(0.4F / zoom), .farPlane = 200}, DrawList::Purpose::Picture, pixels);
    if (const auto drawable = object->FindInTree<MeshRenderer>()->Pose()) list.Add(*drawable);
    return int(list.Indices().size() / 3);
  }

  DrawList list;
};

// On a picture of 100 x 100 pixels a metre is 25 pixels wide 5 metres away, and the middle of the view is a corner
// between four pixels.
TEST_F(DrawListTest, KeepsOnlyTheFacesThatCanBeSeen) {
  // The panel reaches one metre to either side. At x = 2.8 it starts at 1.8, just within the 2
  // metres in view; at x = 9 it starts at 8, outside, but scaled by 8 it starts at 1. A mirroring
  // scale flips the winding, which must not make the front count as the back. At 60 metres one
  // triangle stands for two, until the zoom of 8 makes it look 7.5 metres away. Scaled by 0.01 it
  // is half a pixel wide and can miss every pixel centre, while an offset of 0.1 metres is 2.5
  // pixels and lands on one.
  const struct {
    const char* what;
    Vec3 position;
    float yaw;
    Vec3 scale;
    float zoom;
    int triangles;
    Vec2 pixels{};  // none: of no known size
  } cases[] = {{"facing", {0, 0, 5}, 180, kOne, 1, 2},
               {"turned away", {0, 0, 5}, 0, kOne, 1, 0},
               {"mirrored", {0, 0, 5}, 180, {-1, 1, 1}, 1, 2},
               {"behind", {0, 0, -5}, 0, kOne, 1, 0},
               {"half in view", {2.8F, 0, 5}, 180, kOne, 1, 2},
               {"beside the view", {9, 0, 5}, 180, kOne, 1, 0},
               {"scaled into view", {9, 0, 5}, 180, Vec3(8), 1, 2},
               {"scaled to nothing", {0, 0, 5}, 180, kZero, 1, 0},
               {"distant", {0, 0, 60}, 180, kOne, 1, 1},
               {"distant, through a scope", {0, 0, 60}, 180, kOne, 8, 2},
               {"on a picture", {0, 0, 5}, 180, kOne, 1, 2, {100, 100}},
               {"half on a picture", {2.8F, 0, 5}, 180, kOne, 1, 2, {100, 100}},
               {"between the centres", {0, 0, 5}, 180, Vec3(0.01F), 1, 0, {100, 100}},
               {"over a centre", {0.1F, 0.1F, 5}, 180, Vec3(0.01F), 1, 2, {100, 100}},
               {"over a centre of a finer picture", {0, 0, 5}, 180, Vec3(0.01F), 1, 2, {1000, 1000}},
               {"at the eye", {0, 0, 0.3F}, 180, Vec3(0.0005F), 1, 2, {100, 100}},
               {"between the centres of a picture of no known size", {0, 0, 5}, 180, Vec3(0.01F), 1, 2}};
  for (const char* node : {R"({"model": "Rigid"})", R"({"model": "Skinned"})"}) {
    const auto object = Make(node);
    for (const auto& [what, position, yaw, scale, zoom, triangles, pixels] : cases) {
      object->SetLocal(position, Euler(0, yaw, 0), scale);
      EXPECT_EQ(Triangles(object, zoom, pixels), triangles) << node << " " << what;
    }
  }
}

// Also when a skeleton holds the joints' places, as an animated figure's do.
TEST_F(DrawListTest, ASkinFollowsItsJointsWhereverItsObjectIsAndOutlivesThem) {
  for (const bool held : {false, true}) {
    const auto figure = Make(R"({"model": "Skinned", "position": [100, 0, 5], "rotation": [0, 180, 0]})");
    Skeleton skeleton;
    if (held) skeleton.Bind(*figure, {figure->Child("Hips").Peek()});
    figure->Child("Hips")->SetPosition({0, 0, 5});
    figure->Child("Hips/Head")->SetPosition({0.5F, 1, 5});
    ASSERT_EQ(Triangles(figure), 2) << held;
    EXPECT_LT(Distance(list.SkinnedVertices()[0].position, {-1, 0, 5}), 1e-3F) << held;
    EXPECT_LT(Distance(list.SkinnedVertices()[2].position, {1.5F, 1, 5}), 1e-3F) << held;
    figure->Child("Hips")->SetPosition({0, 0, 6});
    // Called to refill the list; the vertices read next would otherwise be those of the earlier
    // pose.
    Triangles(figure);
    EXPECT_LT(Distance(list.SkinnedVertices()[0].position, {-1, 0, 6}), 1e-3F) << held;

    figure->Child("Hips/Head")->Destroy();
    // Destruction waits for the end of a frame, so the joint is there until one has passed.
    Frames(1);
    Triangles(figure);
    // Without its own joint the vertex falls to where the hips stand, instead of staying at the
    // old place.
    EXPECT_LT(Distance(list.SkinnedVertices()[2].position, {0, 0, 6}), 1e-3F) << held;
    figure->Child("Hips")->Destroy();
    Frames(1);
    EXPECT_EQ(Triangles(figure), 0) << held;
  }
}

}  // namespace
}  // namespace engine
