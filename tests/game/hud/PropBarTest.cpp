/*
 * Checks how props are chosen, used, cooled down and taught, by key and by button. PlayArmed gives
 * the same count of each prop, so a drop in Stock tells that one was really used. Cooldown takes
 * the waiting times from the prop tables, which keeps the tests right when the tables change. The
 * tutorial tests go through Teach in a level that is already running.
 */
#include "game/hud/HudTest.h"
#include "game/hud/bars/PropSlot.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/controls/DragEvent.h"

namespace game {
namespace {

class PropBarTest : public HudTest {
 protected:
  static PropUI& Bar() { return *Hud().propUI; }
  static float Cooldown(PropType prop) { return Tables().propAssets.GetCurPropInfo(prop).cd; }

  static void Teach(GuideType guide) {
    // The lesson starts in a paused game, so a return to IsPlaying shows that the right button has
    // answered it.
    GameMgr::Ins()->OnPause();
    Bar().GuideSwitchProp(guide, true);
  }
};

TEST_F(PropBarTest, AGrenadeFliesAtTheReleaseAndItsCooldownRestsInAPause) {
  PlayArmed(kRifleLevel);
  const PropSlot& grenade = Bar().Slot(PropType::Grenade);
  Send(KeyEvent{Keyboard::Digit2, true});
  RunFor(0.8F);
  EXPECT_EQ(Bar().CurPropType(), PropType::Grenade);
  // Holding the key only takes the grenade in hand; the slot stays ready because the throw, and
  // with it the cooldown, waits for the release.
  EXPECT_TRUE(grenade.IsReady());
  Picture("hud_grenade");

  Send(KeyEvent{Keyboard::Digit2, false});
  RunFor(0.8F);
  EXPECT_EQ(Stock(PropType::Grenade), 1);
  TapOn("PauseBtn");
  // Read after the pause has begun, so the text a second later must show this very value to two
  // decimals.
  const float left = grenade.Timer();
  RunFor(1);
  EXPECT_GT(left, 0);
  EXPECT_TRUE(Shows(fmt::format("{:.2f}", left)));
}

TEST_F(PropBarTest, ASecondPressPutsTheRocketAway) {
  PlayArmed(kRifleLevel);
  TapOn("PropBar/Rocket");
  RunFor(0.6F);
  EXPECT_FALSE(Reachable("AimBtn"));
  Picture("hud_rocket");
  TapOn("PropBar/Rocket");
  EXPECT_FALSE(Bar().IsProp());
  EXPECT_TRUE(Reachable("AimBtn"));
  EXPECT_EQ(Stock(PropType::Rocket), 2);
}

TEST_F(PropBarTest, ThePainkillerHoldsUpOtherPropsAndThenHeals) {
  PlayArmed(kRifleLevel);
  Hurt(5);
  Press(Keyboard::Digit5);
  // The bat is refused while the painkiller works, so its stock stays at 2. The painkiller is
  // spent at the press, but health returns only when its time is over.
  Press(Keyboard::Digit4);
  EXPECT_EQ(Stock(PropType::Painkiller), 1);
  EXPECT_EQ(Stock(PropType::BaseballBat), 2);
  EXPECT_FALSE(VarnholtGame::Game().FullHP());
  RunFor(Cooldown(PropType::Painkiller) + 0.1F);
  EXPECT_TRUE(VarnholtGame::Game().FullHP());
}

TEST_F(PropBarTest, ThePainkillerEndsWithADefeatAndWithItsLevel) {
  PlayArmed(kRifleLevel);
  // The failure is given a delay of 60 so that its panel cannot come up within the wait; the
  // defeat itself has to stop the healing.
  const std::function<void()> endings[] = {[] { Hud().Failed("", 60); }, [] { GameMgr::Ins()->QuitGame(); }};
  for (const auto& end : endings) {
    PlayLevel(kRifleLevel);
    Hurt(5);
    TapOn("PropBar/Painkiller");
    end();
    RunFor(Cooldown(PropType::Painkiller) + 0.1F);
    EXPECT_FALSE(VarnholtGame::Game().FullHP());
  }
}

TEST_F(PropBarTest, TheLastUnlimitedChargeShowsUntilItsTimeIsUp) {
  PlayArmed(kRifleLevel, 1);
  const int full = Bullets();
  TapOn("PropBar/Unlimited");
  HoldFire(0.5F);
  Press(Keyboard::Digit4);
  EXPECT_EQ(Bullets(), full);
  // The last bat takes its button away at once. The button of the last unlimited charge stays
  // while the charge runs, and tapping it again must not push the stock below 0.
  EXPECT_FALSE(Reachable("PropBar/Bat"));
  TapOn("PropBar/Unlimited");
  EXPECT_EQ(Stock(PropType::Unlimited), 0);

  RunFor(Cooldown(PropType::Unlimited));
  EXPECT_FALSE(*PropUI::UnlimitedBullet);
  EXPECT_FALSE(Reachable("PropBar/Unlimited"));
}

TEST_F(PropBarTest, ATutorialAnswersOnlyItsOwnButtonEvenDuringACooldown) {
  PlayArmed(kRifleLevel);
  // Both props are used up to here only to have cooldowns running when the lesson begins. The bat
  // then goes from 2 to 1 now and to 0 in the lesson.
  Press(Keyboard::Digit4);
  Press(Keyboard::Digit5);
  Teach(GuideType::GuideBaseballBat);
  RunFor(0.4F);
  Picture("hud_prop_tutorial");

  TapOn("PropBar/Grenade");
  Send(PointerEvent{PointerAction::Down, kOpenGround});
  // A touch on open ground is ignored as well, so a player cannot look around or resume the game
  // past the lesson.
  EXPECT_FALSE(*DragEvent::Pressing);
  Send(PointerEvent{PointerAction::Up, kOpenGround});
  EXPECT_FALSE(GameMgr::Ins()->IsPlaying());

  TapOn("PropBar/Bat");
  EXPECT_TRUE(GameMgr::Ins()->IsPlaying());
  EXPECT_EQ(Stock(PropType::BaseballBat), 0);
}

TEST_F(PropBarTest, KeysRestUnderThePausePanelButNotInATutorial) {
  PlayArmed(kRifleLevel);
  TapOn("PauseBtn");
  Press(Keyboard::Digit4);
  Press(Keyboard::Digit5);
  RunFor(1);
  EXPECT_EQ(Stock(PropType::BaseballBat), 2);
  EXPECT_EQ(Stock(PropType::Painkiller), 2);

  // The ordinary pause has to end first, because Teach sets its own. The same key that did nothing
  // under the panel then uses one bat and resumes the game.
  TapOn("PausePanel/Continue");
  Teach(GuideType::GuideBaseballBat);
  Press(Keyboard::Digit4);
  EXPECT_TRUE(GameMgr::Ins()->IsPlaying());
  EXPECT_EQ(Stock(PropType::BaseballBat), 1);
}

TEST_F(PropBarTest, ATutorialEndsWithItsLevel) {
  PlayArmed(kRifleLevel);
  Teach(GuideType::GuideGrenade);
  // Played again with the lesson unanswered: neither its panel nor its hold on the display may
  // reach the new level.
  PlayLevel(kRifleLevel);
  EXPECT_TRUE(Hud().IsGuideFree());
  EXPECT_FALSE(Hud().Owner().FindChild("PropGuideUI"));
}

}  // namespace
}  // namespace game
