/*
 * Plays animation states on a skeleton without a mesh and checks what they announce and where the
 * bones go. The fixture builds the bones under one animated object; Play enters a state of a
 * controller and Run or Step moves time on in frames of a hundredth of a second. The tests then
 * read the event names the listener has gathered, or the positions of hips, toes and hands.
 */
#include "engine/anim/AnimationTest.h"
#include "kit/Skeleton.h"

namespace engine {
namespace {

using forge::Bone;

constexpr float kFrame = 0.01F;

// Plays the forged clips through the shipped controllers on a bare skeleton.
class ClipsTest : public AnimationTest {
 protected:
  // Bones are made in index order, and At looks the parent up among those made so far, so a parent
  // needs a lower index than its children. The hips hang from the animated object itself.
  ClipsTest() {
    object = Make(R"({"Animator": {}})");
    animator = object->Get<Animator>();
    listener = object->Add<EventListener>();
    for (int index = 0; index < forge::kBoneCount; ++index) {
      const Bone bone{index};
      bones.push_back(NewObject(NameOf(bone), bone == Bone::Hips ? object : At(ParentOf(bone))));
      bones.back()->SetLocalPosition(BindOffset(bone));
    }
  }

  Ref<Object> At(Bone bone) const { return bones[int(bone)]; }
  // The cast drops a fraction, so a time that is not a whole number of frames runs up to one frame
  // short.
  void Run(float seconds) { Step(int(seconds / kFrame), kFrame); }

  // The listener is cleared before the first step, so an event on the opening frame still counts.
  // A failed ASSERT leaves just this function, and the calling test goes on.
  void Play(const std::string& controller, std::string_view state) {
    animator->SetController(LoadController(controller));
    ASSERT_TRUE(animator->HasState(state));
    animator->PlayFrom(state);
    listener->heard.clear();
    Step(1, kFrame);
  }

  // The speed over the ground that the slower toe stays below for a third of the time: a sprinter is often in the air.
  float Slip(float speed) {
    std::vector<float> slips;
    for (int frame = 0; frame < 400; ++frame) {
      const Vec3 left = At(Bone::LeftToe)->Position();
      const Vec3 right = At(Bone::RightToe)->Position();
      // The clip moves the feet backwards relative to the object, so a planted foot stays put in
      // the world when the object advances at the matching speed.
      object->SetPosition(object->Position() + kForward * speed * kFrame);
      Step(1, kFrame);
      const float moved =
          std::min(Distance(left, At(Bone::LeftToe)->Position()), Distance(right, At(Bone::RightToe)->Position()));
      slips.push_back(moved / kFrame);
    }
    std::ranges::sort(slips);
    // Of 400 sorted values this takes number 133, so a third of the frames lie at or below it and
    // brief slips do not decide the result.
    return slips[slips.size() / 3];
  }

  std::vector<Ref<Object>> bones;
};

TEST_F(ClipsTest, StatesAnnounceWhatTheGameWaitsFor) {
  // The last column is the names of the events run together in the order heard, so
  // AttackWallAttackWall means two hits within 2.5 seconds. The comparison is exact: an extra
  // event fails as much as a missing one, and the empty entry demands silence.
  const std::vector<std::tuple<std::string, std::string, float, std::string>> cases = {
      {"Rifle", "zhunbei", 8, "RifleStandEvent"},
      {"Rifle", "reload", 3, "ReloadEndEvent"},
      {"Shotgun", "attack", 1, "SetWeighEventShotgunPullboltEndEvent"},
      {"Sniper", "back", 1, "SniperBackEvent"},
      {"Sniper", "pullbolt", 2, "SniperPullboltEndEvent"},
      {"Prop", "GrendeAim", 5, "PropAimCompleteEvent"},
      {"Prop", "ElectricAttack", 2, "StopProp_Event"},
      {"Prop", "RocketAttack", 2, "StopProp_Event"},
      {"Prop", "Brandish", 2, "RepelEventStopProp_Event"},
      {"Prop", "bengdai", 5, ""},
      {"Zombie", "JumpDown2", 3, "JumpDownEvent"},
      {"Zombie", "AttackPlayer", 5, "AttackPlayer"},
      {"Zombie", "AttackNPC", 5, "AttackNPC"},
      {"Zombie", "AttackWall", 2.5F, "AttackWallAttackWall"},
      {"BigZombie", "AttackPlayer", 5, "AttackPlayer"},
      {"Boss", "show", 4, "ClambStartGameEvent"},
      {"Boss", "JumpDown", 2, "JumpDownEvent"},
      {"Civilian", "stand02", 5, "HelpEvent"},
      {"PistolAlly", "stand02", 2.5F, "AttackEventAttackEvent"},
      {"RifleAlly", "reload", 2.5F, "ReloadEndEventAttackEvent"},
  };
  for (const auto& [controller, state, seconds, events] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", controller, state));
    Play(controller, state);
    Run(seconds);
    EXPECT_EQ(listener->heard, events);
  }
}

TEST_F(ClipsTest, TheShotgunLoadsShellsUntilItHasBullets) {
  animator->SetController(LoadController("Shotgun"));
  animator->SetBool("HasBullet", false);
  animator->Play("reload");
  Run(1.2F);
  // The bullets arrive in mid-reload. The state must then finish with two shells in all and go on
  // to aim by itself.
  animator->SetBool("HasBullet", true);
  Run(2);
  EXPECT_EQ(listener->heard, "ShotgunReloadEventShotgunReloadEvent");
  EXPECT_EQ(animator->State(), "aim");
}

TEST_F(ClipsTest, EntrancesComeFromTheirPlaceAndEndOnTheOrigin) {
  const std::vector<std::tuple<std::string, Vec3, std::string>> cases = {
      {"ClimbHole", {0, -2, 0}, "ClambStartGameEvent"},
      {"ClimbCar", {0, 0, -2.6F}, "ClambStartGameEvent"},
      {"Down", {0, 4, 0}, "JumpDownEvent"},
  };
  const Vec3 standing = BindPosition(Bone::Hips);
  for (const auto& [state, from, event] : cases) {
    SCOPED_TRACE(state);
    Play("Zombie", state);
    EXPECT_LT(Distance(At(Bone::Hips)->Position(), standing + from), 0.2F);
    // Stopping at the first event means the hips are measured on the very frame that announces the
    // end. Without an event the loop gives up after 5 seconds.
    for (int frame = 0; frame < 500 && listener->heard.empty(); ++frame) Step(1, kFrame);
    EXPECT_EQ(listener->heard, event);
    EXPECT_LT(Distance(At(Bone::Hips)->Position(), standing), 0.2F);
    // The hips carry the whole entrance, so the object itself may not have moved at all.
    EXPECT_EQ(object->Position(), kZero);
  }
}

TEST_F(ClipsTest, PlantedFeetDoNotSlide) {
  const std::vector<std::tuple<std::string, std::string, float>> cases = {
      {"Zombie", "walk_low1", 0.2F}, {"Zombie", "walk_low1", 0.65F}, {"Zombie", "walk_low2", 0.35F},
      {"Zombie", "walk_high", 0.9F}, {"Zombie", "walk_high", 1.4F},  {"Zombie", "Walk", 1},
      {"Zombie", "run_low2", 1.9F},  {"Zombie", "run_high1", 4.2F},  {"Civilian", "walk", 1},
      {"RifleAlly", "run", 1.5F},
  };
  for (const auto& [controller, state, speed] : cases) {
    Play(controller, state);
    // Maps the ground speed to a playback factor from 1 to 2: 0.2 gives 1, 0.65 gives about 1.35,
    // and 1.5 or more gives 2.
    animator->SetFloat("WalkSpeed", 1 + Clamp01((speed - 0.2F) / 1.3F));
    EXPECT_LT(Slip(speed), 0.08F * speed) << state << " at " << speed;
  }
}

TEST_F(ClipsTest, ThePlayerWalksAndRunsWithoutSlidingOrLosingTheAim) {
  // Each case holds a layer, its weight, the MoveSpeed parameter and the ground speed that the
  // feet must match.
  const std::vector<std::tuple<int, float, float, float>> cases = {{1, 0.5F, 4, 1.3F}, {2, 1, 0.88F, 2.5F}};
  Play("Rifle", "aim");
  for (const auto& [layer, weight, moveSpeed, speed] : cases) {
    animator->SetLayerWeight(layer, weight);
    animator->SetFloat("MoveSpeed", moveSpeed);
    EXPECT_LT(Slip(speed), 0.08F * speed) << "layer " << layer;
    EXPECT_LT(Angle(At(Bone::RightHold)->Forward(), kForward), 3) << "layer " << layer;
    // Takes the layer out again, so the next case blends its own layer alone with the aim.
    animator->SetLayerWeight(layer, 0);
  }
}

}  // namespace
}  // namespace engine
