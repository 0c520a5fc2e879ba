/*
 * Tests animation of a figure made of bones: masked layers, recovery after a fall, and the solvers
 * that turn it towards a target. Clips are built in code by Holding and Yawed and handed to Play,
 * which makes a controller with one layer for each. The solvers read the scene's Target object, so
 * tests move that and measure by angles what is left to turn.
 */
#include "engine/anim/AnimationTest.h"
#include "engine/anim/Solvers.h"

namespace engine {
namespace {

// Holds that property of each of the bones at one value.
ClipPtr Holding(const std::string& property, Vec4 value, const std::vector<std::string>& bones) {
  // The event lies at 0.05, inside the first step of 0.1, so one step shows whether a layer
  // announces its events.
  Clip clip{.length = 1, .loop = true, .events = {{0.05F, "step"}}};
  for (const auto& bone : bones) clip.tracks.push_back({{bone, property, true}, Curve(value)});
  return std::make_shared<Clip>(clip);
}

ClipPtr Yawed(float degrees, const std::vector<std::string>& bones) {
  const Quat turn = Euler(0, degrees, 0);
  return Holding("rotation", {turn.x, turn.y, turn.z, turn.w}, bones);
}

class SkeletonTest : public AnimationTest {
 protected:
  // Muzzle and Head both hang below the Chest, so turning the chest for one moves the other too.
  SkeletonTest() {
    object = Make(
        R"({"Animator": {}, "LookAtSolver": {"target": "Target"}, "AimSolver": {"target": "Target", "pointer": "Muzzle"},
      "children": {"Target": {}, "Hips": {"position": [0, 1, 0], "children": {
        "Thigh": {"children": {"Shin": {}}},
        "Spine": {"position": [0, 0.1, 0], "children": {"Chest": {"position": [0, 0.2, 0], "children": {
          "Muzzle": {"position": [0.2, 0.1, 0.8]},
          "Neck": {"position": [0, 0.2, 0], "children": {"Head": {"position": [0, 0.1, 0]}}}}}}}}}}})");
    animator = object->Get<Animator>();
    listener = object->Add<EventListener>();
  }

  // A layer for each clip; all but the first are masked to the hips and the leg.
  void Play(const std::vector<ClipPtr>& clips) {
    auto controller = std::make_shared<AnimationController>();
    for (const ClipPtr& clip : clips) {
      AnimationLayer layer{.states = {{.name = "only", .points = {controller->AddPoint(0, clip)}}}, .initial = 0};
      // The list is still empty while the first layer is built, so that one stays without a mask;
      // the layer has to be pushed after this question.
      if (!controller->layers.empty()) layer.mask = {"Hips", "Thigh/*"};
      controller->layers.push_back(layer);
    }
    animator->SetController(controller);
  }

  // Posed, then let go as a ragdoll would, which throws the hips aside.
  void Fall() {
    Play({Yawed(30, {"Hips", "Shin"})});
    Step();
    animator->SetController(nullptr);
    object->Child("Hips")->SetLocalPosition({2, 0, 0});
    Step();
  }

  float Yaw(const char* bone) const { return SignedAngle(object->Child(bone)->LocalEuler().y); }
  // Zero means that the pointer's forward direction goes straight through the target.
  float Miss(const char* pointer) const {
    return Angle(object->Child(pointer)->Forward(),
                 object->Child("Target")->Position() - object->Child(pointer)->Position());
  }
};

// From 150 to -170 the short way is 40 degrees across 180, so half the weight gives 170; a plain
// mean would give -10. Spine lies outside the mask and stays at 150, and Tail names no bone of
// this figure.
TEST_F(SkeletonTest, AMaskedLayerMovesItsBonesByItsWeightTheShortWayRound) {
  const std::vector<std::string> bones{"Hips", "Shin", "Spine", "Tail"};
  Play({Yawed(150, bones), Yawed(-170, bones)});
  animator->SetLayerWeight(1, 0);
  Step();
  EXPECT_NEAR(Yaw("Shin"), 150, 0.1F);
  // Both clips hold the event, but the layer of weight 0 keeps silent.
  EXPECT_EQ(listener->heard, "step");
  animator->SetLayerWeight(1, 0.5F);
  Step();
  EXPECT_NEAR(Yaw("Hips"), 170, 0.1F);
  EXPECT_NEAR(Yaw("Shin"), 170, 0.1F);
  EXPECT_NEAR(Yaw("Spine"), 150, 0.1F);
}

// The names come from the folder, so a controller added there is tested without a change here.
TEST_F(SkeletonTest, EveryShippedControllerLoads) {
  for (const std::string& name : ListAssets("Controllers", ".json")) {
    EXPECT_EQ(ErrorOf([&] { LoadController(name); }), "no error");
  }
}

TEST_F(SkeletonTest, AForgedClipMovesBonesAndAnnouncesItsEvents) {
  animator->SetController(LoadController("Zombie"));
  animator->Play("ClimbHole");
  Step();
  EXPECT_LT(object->Child("Hips")->Position().y, 0);
  // Eight seconds bring the hips from below the ground to above 0.7. The event's name is compared
  // whole, so hearing it twice would fail.
  Step(80);
  EXPECT_GT(object->Child("Hips")->Position().y, 0.7F);
  EXPECT_EQ(listener->heard, "ClambStartGameEvent");
}

// The new clip moves the Spine alone. Hips and Shin must return to the pose they were built in,
// not keep the fallen place or the 30 degrees of the earlier clip.
TEST_F(SkeletonTest, AFigureThatFellGetsUpWhole) {
  Fall();
  Play({Yawed(10, {"Spine"})});
  Step();
  EXPECT_EQ(object->Child("Hips")->LocalPosition(), Vec3(0, 1, 0));
  EXPECT_NEAR(Yaw("Shin"), 0, 0.1F);
}

// Half the weight goes from the built height of 1 to the clip's 3, which gives 2. Mixed from the
// fallen place it would be x 1 and y 1.5.
TEST_F(SkeletonTest, AFigureThatFellGetsUpWhereItStoodBeforeUnderClipsThatMoveItsHipsByHalf) {
  Fall();
  Play({Yawed(10, {"Spine"}), Holding("position", {0, 3, 0, 0}, {"Hips"})});
  animator->SetLayerWeight(1, 0.5F);
  Step();
  EXPECT_EQ(object->Child("Hips")->LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(SkeletonTest, MuzzleAndFaceMeetTheTargetByTheirWeights) {
  Play({Yawed(0, {"Spine"})});
  object->Child("Target")->SetPosition({-3, 4, 6});
  Step();
  const float unaimed = Miss("Muzzle");
  object->Get<AimSolver>()->weight = 0.5F;
  Step(10);
  EXPECT_NEAR(Miss("Muzzle"), unaimed / 2, 2);
  // Both solvers are judged after the same step, so the turn of the chest towards the target must
  // not spoil that of the head.
  object->Get<AimSolver>()->weight = object->Get<LookAtSolver>()->weight = 1;
  Step();
  EXPECT_LT(Miss("Muzzle"), 0.2F);
  EXPECT_LT(Miss("Head"), 0.2F);
}

// The target lies almost behind the figure, and the aim stops about 80 degrees from straight
// ahead.
TEST_F(SkeletonTest, SolversNeitherTwistAFigureRoundNorMoveARagdoll) {
  object->Get<AimSolver>()->weight = 1;
  object->Child("Target")->SetPosition({1, 1.3F, -20});
  Step(5);
  EXPECT_NEAR(Angle(object->Child("Muzzle")->Forward(), kForward), 80, 2);
  const Quat fallen = object->Child("Chest")->Rotation();
  // A disabled animator stands for the ragdoll: the aim keeps its full weight and the target
  // moves, yet the chest must not.
  animator->SetEnabled(false);
  object->Child("Target")->SetPosition({0, 0, 9});
  Step();
  EXPECT_EQ(object->Child("Chest")->Rotation(), fallen);
}

}  // namespace
}  // namespace engine
