/*
 * Plays one scripted run of a whole scene in several window modes and demands that the figure's
 * head come to rest at exactly the same place in each. The constructor bakes a navigation mesh
 * from a floor and a wall; Play then launches the app, walks the figure, drags the widgets, shoots
 * and closes. These steps share the running app and must keep their order, since the shot switches
 * off the agent and the animator that the walk needs.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/mesh/NavBake.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Ui.h"
#include "support/AppTest.h"
#include "support/VirtualDisplay.h"

namespace engine {
namespace {

// Every part of the engine in one scene: a figure walks round a wall and is shot, beside a panel of widgets.
struct Yard : AppTest {
  Yard() {
    NavSource source{.seeds = {{0, 0, 3}}};
    source.AddBox({0, -0.5F, 0}, {40, 1, 40});
    // The wall spans x from -1.5 to 1.5, so a walk whose widest x exceeds 1.5 has gone round its
    // end.
    source.AddBox({0, 0.65F, 0}, {3, 1.3F, 0.6F});
    assets.Write("Navigation/Yard.nav", BakeNavMesh(source));
    UseScene(ReadFile(VARNHOLT_TESTS "/engine/app/Yard.json"));
  }

  static Object& At(std::string_view name) { return *World::Get().Top().Child(name); }

  // Gives where the figure's head comes to lie.
  Vec3 Play(WindowMode mode) {
    options.mode = mode;
    Launch();
    Renderer::Get().atmosphere = {.fog = true, .fogColor = Color::Hex(0xD8A888), .fogStart = 8, .fogEnd = 40};
    // One texture goes to both: the Watcher camera draws into it and the Monitor picture shows it.
    At("Monitor").Get<Picture>()->texture = At("Watcher").Get<Camera>()->target = MakeRenderTexture({360, 240});
    Frames();
    WalkRoundTheWall();
    UseThePanel();
    Shoot();
    RunFor(3);
    EXPECT_LT(At("Head").Position().y, 0.4F);
    app->Frame(frameSeconds);
    if (mode != WindowMode::NoDrawing) CheckPicture();
    const Vec3 head = At("Head").Position();
    Close();
    return head;
  }

  void WalkRoundTheWall() {
    const Vec3 goal{0, 0, -3};
    At("Walker").Get<Animator>()->Play("run_low1");
    At("Walker").Get<NavAgent>()->SetDestination(goal);
    float widest = 0;
    EXPECT_TRUE(RunUntil([&] {
      widest = std::max(widest, std::abs(At("Walker").Position().x));
      return Distance(At("Walker").Position(), goal) < 0.2F;
    }));
    EXPECT_GT(widest, 1.5F);
  }

  void UseThePanel() {
    const Vec2 slider = Interface::ScreenRect(At("Slider")).Centre(), list = Interface::ScreenRect(At("List")).Centre();
    Drag(slider, slider + Vec2(80, 0));
    Drag(list, list + Vec2(0, 60));
    EXPECT_GT(At("Slider").Get<Slider>()->Current(), 0.6F);
    EXPECT_LT(At("List").Get<ScrollView>()->Scrolled(), 1);
    EXPECT_EQ(Interface::Get().TextFaults(), std::vector<std::string>());
  }

  static void Shoot() {
    const Vec3 eye = At("Camera").Position();
    const Ray shot{eye, Direction(eye, At("Chest").Position())};
    ASSERT_TRUE(Physics::Raycast(shot, 100).object->IsWithin(At("Walker")));
    // Both are switched off before the limbs are freed, so that neither goes on steering a figure
    // that physics now moves.
    At("Walker").Get<Animator>()->SetEnabled(false);
    At("Walker").Get<NavAgent>()->SetEnabled(false);
    for (const auto& limb : At("Walker").FindAllInTree<RigidBody>()) {
      limb->SetKinematic(false);
      // Each limb draws once from the dice, so another seed gives other forces and another resting
      // place.
      limb->AddForce(shot.direction * Random().Range(300.0F, 500.0F));
    }
  }

  void CheckPicture() {
    app->Present();  // which the figures are of
    EXPECT_GT(Renderer::Get().Stats().triangles, 1000);
    if (const char* folder = std::getenv("VARNHOLT_PICTURES")) app->Screenshot(Path(folder) / "yard.png");
  }
};

TEST_F(Yard, TheSameSeedAndInputGiveTheSameRunHoweverItIsShown) {
  const Vec3 undrawn = Play(WindowMode::NoDrawing);
  // The comparison has no tolerance, so drawing must not disturb the simulation even slightly.
  EXPECT_EQ(Play(WindowMode::Offscreen), undrawn);
  {
    const VirtualDisplay display(options.size);
    EXPECT_EQ(Play(WindowMode::Visible), undrawn);
  }
  ++options.seed;
  EXPECT_NE(Play(WindowMode::NoDrawing), undrawn);
}

}  // namespace
}  // namespace engine
