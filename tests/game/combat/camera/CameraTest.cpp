/*
 * Runs the real game frame by frame and checks the camera: intro flights, dragging, recoil, turns,
 * scope, shakes, failure and the music on the same object. Aim starts a level and waits until the
 * sight is up; the tests then send input or call the rig directly, let time pass and compare
 * angles, positions and lens values. Tests of CameraAtAnyRate run once at 20 and once at 119
 * frames a second, because their results must not depend on the frame length. Rig and player are
 * reached through their singletons.
 */
#include "engine/render/Camera.h"

#include "engine/audio/AudioSource.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/combat/player/Player.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

constexpr int kRifleLevel = 3, kRocketLevel = 4, kSniperLevel = 5, kHeavyLevel = 7;
constexpr Vec2 kOpenScreen{500, 400};

class CameraTest : public GameTest {
 protected:
  static CameraSetting& Rig() { return *CameraSetting::Ins(); }
  static Camera& Eye() { return *Rig().MainCamera; }
  // Signed angles keep differences meaningful round zero, where a plain angle would leap between 0
  // and 360.
  static float Pitch() { return SignedAngle(Rig().Owner().EulerAngles().x); }
  static float Yaw() { return SignedAngle(Rig().Owner().EulerAngles().y); }
  static Vec3 Beside() { return Player::Ins()->Position() + Vec3(30, 1, 0); }

  // Play begins with the sight rising.
  void Aim(int level) {
    // Happens just before the game is up. A second Aim in the same test goes on with the running
    // game and its saved data.
    if (!app) PrepareVeteran(12);
    PlayLevel(level);
    RunFor(0.6F);
  }
};

class CameraAtAnyRate : public CameraTest, public testing::WithParamInterface<int> {
 protected:
  // Set in the constructor, so the frame length holds from the first frame on.
  CameraAtAnyRate() { frameSeconds = 1.0F / float(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Fps, CameraAtAnyRate, testing::Values(20, 119), testing::PrintToStringParamName());

TEST_P(CameraAtAnyRate, IntrosEndInThePlayersViewWithoutAJump) {
  PrepareVeteran(12);
  LaunchGame();
  for (const auto& [level, fov] : {std::pair(kRifleLevel, 42.0F), {kRocketLevel, 23.0F}, {kHeavyLevel, 20.0F}}) {
    SCOPED_TRACE(level);
    GameMgr::Ins()->InitLevel(level, LevelMode::Level);
    // Without this check a missing intro would skip the loop and compare values that were never
    // filled in.
    ASSERT_TRUE(Rig().cameraMotion);
    Vec3 position, forward;
    float flightFov = 0;
    while (Rig().cameraMotion) {
      // Stored before each frame, so after the loop these are the flight's last view and the eye
      // already has the player's. The comparison below therefore spans exactly the handover.
      position = Eye().Position();
      forward = Eye().Owner().Forward();
      flightFov = Eye().fieldOfView;
      Frames();
    }
    EXPECT_LT(Distance(position, Eye().Position()), 0.05F);
    EXPECT_LT(Angle(forward, Eye().Owner().Forward()), 0.2F);
    EXPECT_NEAR(flightFov, fov, 0.2F);
    EXPECT_EQ(Eye().fieldOfView, fov);
    RunFor(0.5F);
    EXPECT_LT(Distance(Eye().Position(), Rig().Position()), 0.001F);
  }
}

TEST_P(CameraAtAnyRate, ADragCountsOnceAlsoInFramesWithSeveralLookSteps) {
  Aim(kRifleLevel);
  const float before = Yaw();
  Send(PointerEvent{PointerAction::Down, kOpenScreen, kMouse});
  Send(PointerEvent{PointerAction::Move, kOpenScreen + Vec2(100, 0), kMouse});
  // An extra look step with no new input. The drag of 100 pixels is worth 8 degrees and may not be
  // added a second time.
  Rig().CameraMove();
  EXPECT_NEAR(Yaw() - before, 8, 0.01F);
  EXPECT_NEAR(SignedAngle(Player::Ins()->Owner().EulerAngles().y), Yaw(), 0.01F);
}

TEST_P(CameraAtAnyRate, TheScopeFollowsADragWithTheSameLag) {
  Aim(kSniperLevel);
  const float before = Yaw();
  Send(PointerEvent{PointerAction::Down, kOpenScreen, 0});
  Send(PointerEvent{PointerAction::Move, kOpenScreen + Vec2(600, 0), 0});
  // The frame in which the drag was sent counts towards the 0.1 seconds, so it is taken off, with
  // a little more against rounding.
  RunFor(0.1F - frameSeconds * 1.01F);
  // Measures the share of a 9 degree turn that the lagging scope has covered, which must be alike
  // at both frame rates.
  EXPECT_NEAR((Yaw() - before) / 9, 0.61F, 0.04F);
}

TEST_P(CameraAtAnyRate, ABurstClimbsFasterUntilItsCap) {
  Aim(kRifleLevel);
  const float before = Pitch();
  const float cap = Tables().arsenalAssets.GetCurUseArsenalInfoLevel(GunType::Rifle).stabilizeValue *
                    (1 - float(Tables().roleAssets.GetCurUseRole().stablity) / 100);
  for (int shot = 0; shot < 7; ++shot) {
    Rig().GunShake();
    RunFor(0.1F);
  }
  RunFor(0.3F);
  // The kicks grow by a fifth of the cap: 0.2, 0.4, 0.6, 0.8, then three full ones, 5 caps in all.
  // The pitch falls as the view climbs, hence `before` comes first.
  EXPECT_NEAR(before - Pitch(), cap * (0.2F + 0.4F + 0.6F + 0.8F + 3), 0.01F);
  EXPECT_NEAR(SignedAngle(Rig().Owner().EulerAngles().z), 0, 0.001F);
}

TEST_P(CameraAtAnyRate, ATurnWaitsForPlayAndEndsOnItsTarget) {
  Aim(kRifleLevel);
  GameMgr::Ins()->OnPause();
  Rig().RotateCamera(Beside(), 0.2F);
  // Far longer than the 0.2 second delay, yet paused time may not use it up: 0.15 seconds after
  // resuming, the turn must still be waiting.
  RunFor(1);
  GameMgr::Ins()->OnResume();
  RunFor(0.15F);
  EXPECT_FALSE(Rig().rotateing);
  ASSERT_TRUE(RunUntil([] { return Rig().rotateing; }));
  const double start = Time::Now();
  ASSERT_TRUE(RunUntil([] { return !Rig().rotateing; }));
  EXPECT_NEAR(Time::Now() - start, 1.14, 0.06);
  EXPECT_LT(Angle(Rig().Owner().Forward(), Beside() - Rig().Position()), 0.1F);

  // The target is already straight ahead, so there is no angle to turn through. The turn must
  // still end, within 4 frames, and leave the direction alone.
  Rig().RotateCamera(Rig().Position() + Rig().Owner().Forward() * 50.0F, 0);
  Frames(4);
  EXPECT_FALSE(Rig().rotateing);
  EXPECT_LT(Angle(Rig().Owner().Forward(), Beside() - Rig().Position()), 0.1F);
}

TEST_F(CameraTest, TwoFingersAddUpAndThePitchIsBounded) {
  Aim(kRifleLevel);
  const float before = Yaw();
  for (const int finger : {0, 1, 2}) Send(PointerEvent{PointerAction::Down, kOpenScreen, finger});
  // Posted together, so a single frame sees the three moves. Two fingers of 50 pixels make the 8
  // degrees expected below; a third would make it 12.
  for (const int finger : {0, 1, 2}) Input::Post(PointerEvent{PointerAction::Move, kOpenScreen + Vec2(50, 0), finger});
  Frames();
  EXPECT_NEAR(Yaw() - before, 8, 0.01F);
  Send(PointerEvent{PointerAction::Move, kOpenScreen + Vec2(50, 5000), 0});
  EXPECT_NEAR(Pitch(), -89, 0.05F);
}

TEST_F(CameraTest, AScopeSwaysRoundTheAim) {
  Aim(kSniperLevel);
  const Vec3 aim = GameMgr::Ins()->curLevelCfg.CameraPosAndRot[1];
  const float amplitude = Tables().arsenalAssets.GetCurUseArsenalInfoLevel(GunType::Sniper).stabilizeValue;
  float widest = 0;
  for (int look = 0; look < 40; ++look) {
    RunFor(0.2F);
    widest = std::max({widest, std::abs(Pitch() - aim.x), std::abs(Yaw() - aim.y)});
  }
  // The lower bound proves that the scope sways at all, as a still one would pass the upper bound.
  // Forty looks over 8 seconds make it unlikely that they all fall near the middle.
  EXPECT_GT(widest, amplitude / 4);
  EXPECT_LE(widest, amplitude);
}

TEST_F(CameraTest, ASightClosedWhileItOpensStaysClosed) {
  Aim(kRifleLevel);
  EXPECT_EQ(Eye().fieldOfView, float(Player::Ins()->arsenalInfo.zoomFov));
  Player::Ins()->CloseAim();
  RunFor(0.2F);
  Player::Ins()->OpenAim();
  // No frame passes between opening and closing, so the opening has barely begun and must not
  // carry on afterwards.
  Player::Ins()->CloseAim();
  RunFor(0.3F);
  EXPECT_FALSE(*CameraSetting::isFire);
  EXPECT_EQ(Eye().fieldOfView, 42);
}

TEST_F(CameraTest, AnOpenScopeFocusesOnWhatItSeesAtHighQualityOnly) {
  Aim(kSniperLevel);
  const DepthOfField& lens = *Eye().Get<DepthOfField>();
  EXPECT_EQ(lens.blurAmount, 0);
  Rig().cameraView->InitQuatily(1);
  Frames(2);
  EXPECT_EQ(lens.aperture, 3);
  EXPECT_GT(lens.focusDistance, 20);
  // The focus may not lie beyond the point under the crosshair, give or take half a unit.
  EXPECT_LE(lens.focusDistance, Distance(Rig().Position(), GameMgr::GetRayPoint()) + 0.5F);
  Player::Ins()->CloseAim();
  // No frame runs after closing, so the focus must be reset at once.
  EXPECT_EQ(lens.focusDistance, 13);
}

// No shipped clip has it, but a camera clip may call for a blast's shake. It ends at the shoulder, sight or not.
TEST_F(CameraTest, ABlastRollsTheViewBothWaysAndPutsItBack) {
  Aim(kRifleLevel);
  Player::Ins()->CloseAim();
  RunFor(0.3F);
  const Vec3 view = Rig().Position();
  float left = 0, right = 0, moved = 0;
  Rig().OnClipEvent("ExplosiveEffect");
  for (int frame = 0; frame < 10; ++frame) {
    Frames();
    const float roll = SignedAngle(Rig().Owner().EulerAngles().z);
    left = std::min(left, roll);
    right = std::max(right, roll);
    moved = std::max(moved, Distance(view, Rig().Position()));
  }
  // The roll is sampled once a frame and may miss its peak, hence the wide tolerance.
  EXPECT_NEAR(left, -5, 1.1F);
  EXPECT_NEAR(right, 5, 1.1F);
  EXPECT_GT(moved, 0.8F);
  EXPECT_NEAR(SignedAngle(Rig().Owner().EulerAngles().z), 0, 0.01F);
  EXPECT_LT(Distance(view, Rig().Position()), 0.01F);
}

TEST_F(CameraTest, NothingPendingOutlivesItsLevel) {
  Aim(kRifleLevel);
  // Leaves a delayed turn, a running turn, a delayed unlock and a failure camera open, all of
  // which the next level start has to cancel.
  Rig().RotateCamera(Beside(), 1);
  Rig().RotateCamera(Beside(), 0);
  Rig().DelayUnlockProp(1, PropType::Grenade, nullptr, nullptr);
  Rig().Failed(Player::Ins()->Owner(), 6, true, 50);
  RunFor(0.3F);
  ASSERT_TRUE(Rig().rotateing);
  Aim(kRifleLevel);
  // With the 0.6 seconds in Aim this outlasts the one second delays, so a survivor would show: an
  // unlock by pausing the game, a turn by moving the yaw.
  RunFor(2);
  EXPECT_TRUE(GameMgr::Ins()->IsPlaying());
  EXPECT_FALSE(Rig().rotateing);
  EXPECT_NEAR(Yaw(), GameMgr::Ins()->curLevelCfg.CameraPosAndRot[1].y, 0.01F);
  EXPECT_FLOAT_EQ(Eye().nearPlane, 0.3F);
}

TEST_F(CameraTest, AReviveStopsTheFailureCameraAndBringsBackHelicopterAndMusic) {
  Aim(kRocketLevel);
  const Vec3 view = Rig().Position();
  Rig().Failed(Player::Ins()->Owner(), 0.1F, true, 50);
  Rig().QuiteGame();
  RunFor(0.5F);
  // Proves that the failure camera really flew off before it is stopped; otherwise the return
  // below would mean nothing.
  EXPECT_GT(Distance(Rig().Position(), view), 10);
  EXPECT_FALSE(Player::Ins()->Owner().FindChild("feiji"));
  Rig().StopFailedCamera();
  RunFor(0.3F);
  // Position, near plane, helicopter and music must all be back, since play goes on from here.
  EXPECT_LT(Distance(Rig().Position(), view), 0.01F);
  EXPECT_FLOAT_EQ(Eye().nearPlane, 0.3F);
  EXPECT_TRUE(Player::Ins()->Owner().FindChild("feiji"));
  EXPECT_TRUE(Rig().Get<AudioSource>()->IsPlaying());
}

TEST_F(CameraTest, TheIntroMusicGivesWayToTheLevels) {
  Aim(kRifleLevel);
  const AudioSource& music = *Rig().Get<AudioSource>();
  EXPECT_EQ(music.Clip()->name, GameMgr::Ins()->curLevelCfg.StartMusic);
  // Aim has let 0.6 seconds pass, by which time the start music stands at 0.7. Another 2.6 seconds
  // bring the level's own music at full volume.
  EXPECT_NEAR(music.volume, 0.7F, 0.03F);
  RunFor(2.6F);
  EXPECT_EQ(music.Clip()->name, GameMgr::Ins()->curLevelCfg.GameMusic);
  EXPECT_EQ(music.volume, 1);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(CameraTest, AGiftComesOnceButTheRocketCardEveryTime) {
  struct Case {
    int level;
    const char* key;
    PropType prop;
    int stock;
  };
  const Case cases[] = {{5, "GiveSniper", PropType::None, 0},
                        {6, "UnlockBaseballBat", PropType::BaseballBat, 5},
                        {8, "UnlockElectric", PropType::Electric, 5},
                        {9, "UnlockPainkiller", PropType::Painkiller, 5},
                        {kRocketLevel, "", PropType::Rocket, 0}};
  PrepareVeteran(12, [&] {
    // The keys record gifts already handed out. They are cleared before the launch, so that each
    // first visit counts as the first.
    for (const Case& gift : cases) PlayerPrefsData::DeleteKey(gift.key);
  });
  LaunchGame();
  for (const Case& gift : cases) {
    for (const bool first : {true, false}) {
      SCOPED_TRACE(gift.level);
      Aim(gift.level);
      // A gift shows itself by pausing the game. On the second visit just the rocket level may
      // pause.
      EXPECT_EQ(GameMgr::Ins()->gameState == GameState::Pause, first || gift.level == kRocketLevel);
      // Checked on both visits: a stock of 5 that became 10 would mean the gift was given twice.
      EXPECT_EQ(GameMgr::Ins()->insideGameProperties.Count(gift.prop), gift.stock);
    }
  }
}

}  // namespace
}  // namespace game
