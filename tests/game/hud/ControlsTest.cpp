/*
 * Drives the weapon controls by touch, button and key in a running level, and checks the magazine,
 * the sight and which buttons can be reached. PlayArmed comes first in each test, and the bullet
 * count taken right after it is the full magazine that later counts are compared with. Time then
 * moves only as far as a test steps it, so held input acts for a known span.
 */
#include "game/foundation/state/Global.h"
#include "game/hud/HudTest.h"
#include "game/hud/controls/DragEvent.h"
#include "game/hud/sights/SightStar.h"

namespace game {
namespace {

using ControlsTest = HudTest;

TEST_F(ControlsTest, OneThumbFiresWhileTheOtherLooks) {
  PlayArmed(kRifleLevel);
  const int full = Bullets();
  const Vec2 fire = *Reachable("FireBtn");
  Send(PointerEvent{PointerAction::Down, kOpenGround, 0});
  Send(PointerEvent{PointerAction::Down, fire, 1});
  RunFor(0.5F);
  // Less than full - 1 means that at least two bullets are gone: the held button keeps firing
  // while pointer 0 is down elsewhere.
  EXPECT_LT(Bullets(), full - 1);
  EXPECT_TRUE(Shows(fmt::format("X{}", Bullets())));

  // Pressing covers both pointers, so it has to outlast the first release and end with the second.
  Send(PointerEvent{PointerAction::Up, kOpenGround, 0});
  EXPECT_TRUE(*DragEvent::Pressing);
  Send(PointerEvent{PointerAction::Up, fire, 1});
  EXPECT_FALSE(*DragEvent::Pressing);
  const int left = Bullets();
  RunFor(0.5F);
  EXPECT_EQ(Bullets(), left);
}

TEST_F(ControlsTest, TheFireKeyRestsInAPause) {
  PlayArmed(kRifleLevel);
  const int full = Bullets();
  TapOn("PauseBtn");
  HoldFire(0.5F);
  EXPECT_EQ(GameMgr::Ins()->gameState, GameState::Pause);
  EXPECT_EQ(Bullets(), full);
}

TEST_F(ControlsTest, TheReloadButtonFillsOnlyAMagazineThatIsNotFull) {
  PlayArmed(kRifleLevel);
  const int full = Bullets();
  TapOn("ReloadBtn");
  // Free arms right after the tap show that a full magazine starts no reload.
  EXPECT_TRUE(Player::Ins()->ArmsAreFree());

  HoldFire(0.3F);
  TapOn("ReloadBtn");
  RunFor(0.8F);
  EXPECT_TRUE(Hud().UpdateClipFillImg->IsActive());
  EXPECT_FALSE(Hud().Sight->IsActive());
  Picture("hud_reload");
  ASSERT_TRUE(RunUntil([&] { return Bullets() == full; }));
  Frames(2);
  EXPECT_TRUE(Hud().Sight->IsActive());
}

TEST_F(ControlsTest, EachWeaponKeepsItsOwnMagazineAndSight) {
  PlayArmed(kRifleLevel);
  HoldFire(0.3F);
  const int left = Bullets();
  // Fetched while the first rifle is out, so the same object can be checked on both sides of the
  // swap.
  const Ref<Object> dot = Hud().Owner().Child("SightPoint");

  TapOn("ChangeGunBtn");
  RunFor(1);
  EXPECT_EQ(Global::UseWeaponIndex, 2);
  EXPECT_EQ(Bullets(), GameMgr::Ins()->model.MaxBulletCount);
  EXPECT_TRUE(Player::Ins()->isAim);
  EXPECT_TRUE(dot->IsActive());

  TapOn("ChangeGunBtn");
  RunFor(1);
  EXPECT_EQ(Bullets(), left);
  EXPECT_FALSE(dot->IsActive());
}

TEST_F(ControlsTest, KicksAddUpToALimitAndFadeAlikeAtAnyFrameRate) {
  PlayArmed(kRifleLevel);
  for (const float rate : {20.0F, 120.0F}) {
    frameSeconds = 1 / rate;
    // Five kicks of 11 would add up to 55, so a spread of 22 shows the limit at work.
    for (int shot = 0; shot < 5; ++shot) Hud().SetSightOffset(11);
    EXPECT_FLOAT_EQ(Hud().Sight->Spread(), 22);
    // A fifth of a second at either rate: 4 frames at 20 and 24 frames at 120. A fade counted by
    // frames instead of time would give two different spreads here.
    Frames(int(rate / 5));
    EXPECT_NEAR(Hud().Sight->Spread(), 10, 0.1) << rate;
    RunFor(0.3F);
  }
}

TEST_F(ControlsTest, ASniperShotDimsOneBullet) {
  PlayArmed(kSniperLevel);
  ASSERT_TRUE(RunUntil([] { return *CameraSetting::isFire; }));
  EXPECT_TRUE(Hud().AIM->IsActive());
  Picture("hud_scope");
  HoldFire(0.2F);
  const auto icons = Hud().Owner().Child("SniperBullets")->FindAllInTree<Image>();
  const int capacity = GameMgr::Ins()->model.MaxBulletCount;
  EXPECT_EQ(std::ssize(icons), capacity);
  // Spent bullets keep their icons and lose only alpha, so the number of icons stays at the
  // capacity while one fewer is fully opaque.
  EXPECT_EQ(std::ranges::count_if(icons, [](const auto& icon) { return icon->color.a == 1; }), capacity - 1);
}

TEST_F(ControlsTest, AnIssuedGunLeavesOnlyTheFireButton) {
  PlayArmed(7);
  EXPECT_TRUE(Reachable("FireBtn"));
  for (const char* control : {"AimBtn", "ReloadBtn", "ChangeGunBtn", "PropBar"})
    EXPECT_FALSE(Reachable(control)) << control;
  Picture("hud_heavy_gun");
}

}  // namespace
}  // namespace game
