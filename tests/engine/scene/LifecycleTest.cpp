/*
 * Records the callbacks of a test component as text and compares their order with what a change of
 * the scene should cause. Each callback adds an entry such as "Root.start" to one shared list, and
 * taking the list empties it, so a check sees what came since the one before. The tests cover
 * creation, activity, start order, destruction, errors, scene loading and the places of parents
 * and children.
 */
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

PerRun<std::vector<std::string>> calls;

std::string TakeCalls() { return Join(std::exchange(*calls, {}), " "); }

class Witness final : public Component {
 public:
  void Describe(Fields& fields) override { fields("makes", makes)("uses", uses); }

 private:
  void Note(std::string_view what) const { calls->push_back(fmt::format("{}.{}", Name(), what)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override {
    Note("start");
    // The new object is made while the starting pass is still under way.
    if (!makes.empty()) NewObject(makes)->Add<Witness>();
  }
  void Update() override {
    // The handle is used before the note is taken, so an error here leaves no update in the list.
    if (uses) (*uses)->Position();
    Note("update");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::string makes;
  // Optional, because using an empty handle is itself an error; a witness that names no object
  // must skip the use.
  std::optional<Ref<Object>> uses;
};
REGISTER_COMPONENT(Witness);

using Lifecycle = WorldTest;

TEST_F(Lifecycle, CallbacksRunInsideTheirCauseAndStartWaitsForTheFrame) {
  const auto root = Make(R"({"Witness": {}, "children": {"Off": {"active": false, "Witness": {}}}})");
  // The inactive child is created but not enabled, and nothing starts before a frame runs.
  EXPECT_EQ(TakeCalls(), "Root.create Off.create Root.enable");
  Frames(1);
  EXPECT_EQ(TakeCalls(), "Root.start Root.update");
  EXPECT_EQ(FindAllInWorld<Witness>().size(), 1);
  EXPECT_EQ(FindAllInWorld<Witness>(Search::All).size(), 2);

  root->Child("Off")->SetActive(true);
  // Off is enabled and disabled again before a frame comes, so it has not started; it does so once
  // its parent is back, while Root does not start twice.
  root->SetActive(false);
  Frames(1);
  EXPECT_EQ(TakeCalls(), "Off.enable Root.disable Off.disable");
  root->SetActive(true);
  Frames(1);
  EXPECT_EQ(TakeCalls(), "Root.enable Off.enable Off.start Root.update Off.update");
}

TEST_F(Lifecycle, AHighStartOrderComesAfterWhatIsMadeInTheSamePass) {
  // Manager comes first in the file, but its order of 1 makes it wait even for Lobby, which does
  // not exist until Hud starts.
  Make(R"({"children": {"Manager": {"startOrder": 1, "Witness": {}}, "Hud": {"Witness": {"makes": "Lobby"}}}})");
  TakeCalls();
  world.StartComponents();
  EXPECT_EQ(TakeCalls(), "Hud.start Lobby.create Lobby.enable Lobby.start Manager.start");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndKillsEveryHandle) {
  const auto root = Make(R"({"children": {"Child": {"Witness": {}}}})");
  const auto witness = root->FindInTree<Witness>();
  Frames(1);
  TakeCalls();
  witness->Remove();
  witness->Owner().Destroy();
  root->Destroy();
  root->Destroy();
  // Removed and destroyed several times over, the component still answers until the frame ends,
  // and then hears of it once.
  EXPECT_TRUE(witness);
  world.EndFrame();
  EXPECT_EQ(TakeCalls(), "Child.disable Child.destroy");

  // New objects may take over the slots of the dead ones, and the old handles must not come to
  // mean them.
  for (int i = 0; i < 5; ++i) NewObject("takes a freed slot");
  EXPECT_FALSE(root || witness);
  EXPECT_THROW(root->Position(), EngineError);
  EXPECT_THROW(Ref<Object>()->Position(), EngineError);
}

TEST_F(Lifecycle, AnErrorEndsOneCallbackAndNamesItsObject) {
  const auto root = Make(R"({"children": {"A": {"Witness": {"uses": "Gone"}}, "B": {"Witness": {}}, "Gone": {}}})");
  root->Child("Gone")->DestroyAfter(0.25F);
  Frames(3);
  TakeCalls();
  Frames(1);
  EXPECT_EQ(TakeCalls(), "B.update");
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{"a destroyed object was used (in Witness of Root/A)"});
}

TEST_F(Lifecycle, ASceneLoadsWithRisingProgressAndReplacesAllThatIsNotKept) {
  assets.Write("Scenes/Next.json", R"({"Witness": {}})");
  const auto old = NewObject("Old");
  const auto kept = NewObject("Kept", old);
  kept->KeepAcrossScenes();
  world.LoadSceneAsync("Next");
  // Loading takes several frames, and the old scene has to stay whole until progress reaches 1.
  // The frame after that makes the change.
  for (float before = 0; before < 1; before = world.LoadProgress()) {
    Frames(1);
    ASSERT_GT(world.LoadProgress(), before);
    ASSERT_TRUE(old);
  }
  Frames(1);
  // Kept was a child of Old and must outlive it.
  EXPECT_TRUE(!old && kept);
  EXPECT_EQ(TakeCalls(), "Next.create Next.enable Next.start Next.update");
}

TEST_F(Lifecycle, PlacesFollowTheParentAndSurviveAChangeOfParent) {
  const auto root = Make(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                             "children": {"Child": {"position": [0, 0, 1]}}})");
  const auto child = root->Child("Child");
  // The parent's forward is +X and its scale 2, so one ahead becomes two: 1 + 2 = 3.
  EXPECT_LT(Distance(child->Position(), {3, 0, 0}), 1e-5);
  root->SetLocalEuler({90, 0, 0});
  EXPECT_LT(Distance(child->Position(), {1, -2, 0}), 1e-5) << "positive pitch looks down";
  child->SetParent(nullptr);
  EXPECT_LT(Distance(child->LocalPosition(), {1, -2, 0}), 1e-5);
  EXPECT_EQ(child->LocalScale(), Vec3(2));
  EXPECT_THROW(root->SetParent(root), EngineError);
  child->SetEulerAngles({-30, -100, 20});
  // Angles come back from 0 to 360: -30 as 330 and -100 as 260.
  EXPECT_LT(Distance(child->EulerAngles(), {330, 260, 20}), 1e-3);
}

}  // namespace
}  // namespace engine
