/*
 * Checks what the level display shows around the fight: the first lesson, condition stars, combo
 * digits, toasts, unlock cards, result panels and hints. Tests push the display through its own
 * calls or through model commands such as Headshot, then read sprite names, visible texts and
 * panels in the world. Several of them hang on timing, since a panel or toast asked for with a
 * delay must appear, wait or vanish at the right moment. Pictures are taken where the layout
 * matters.
 */
#include "engine/core/Document.h"
#include "game/foundation/Config.h"
#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/HudTest.h"
#include "game/hud/bars/HeatShotCombo.h"
#include "game/hud/cards/UnlockPanel.h"
#include "game/hud/guides/Guides.h"
#include "game/hud/results/FailPanel.h"
#include "game/hud/results/VictorPanel.h"
#include "game/level/zombies/ZombieMgr.h"

namespace game {
namespace {

class MainUITest : public HudTest {
 protected:
  static std::string StarOf(const std::string& row) {
    return Hud().Owner().Child(row + "/Star")->Get<Image>()->sprite.Name();
  }
  static void Headshot() { VarnholtGame::Instance().ExecuteCommand(HeadshootCommand()); }
};

TEST_F(MainUITest, TheFirstLevelTeachesLookingThenFiringOnce) {
  LaunchGame();
  ASSERT_TRUE(RunUntil([] { return GameMgr::Ins()->IsPlaying(); }, 20));
  Drag(kOpenGround, kOpenGround + Vec2(0, 120));
  RunFor(0.4F);
  EXPECT_TRUE(Shows(MainText("FirstGuideLeft")));
  EXPECT_FALSE(Reachable("FireBtn"));
  Picture("hud_tutorial_look");

  // Turns the view to the point 1.2 above what GetNearPlayer returns, which brings on the second
  // half of the lesson without a search by dragging.
  CameraSetting::Ins()->RotateCamera(ZombieMgr::Ins()->GetNearPlayer() + kUp * 1.2F, 0);
  ASSERT_TRUE(RunUntil([] { return Shows(MainText("FirstGuideRight")); }));
  EXPECT_FALSE(Reachable("PauseBtn"));
  Picture("hud_tutorial_fire");
  // One shot ends the lesson: the pause button, out of reach while the text was up, comes back
  // with it.
  TapOn("FireBtn");
  EXPECT_TRUE(Reachable("PauseBtn"));

  // The level is played a second time to show that the lesson is not repeated and the fire button
  // is there from the start.
  PlayLevel(1);
  EXPECT_TRUE(Reachable("FireBtn"));
  EXPECT_FALSE(Hud().Owner().Child("Conditions")->IsActive());
}

TEST_F(MainUITest, StarsLightAndBreakAndAreWholeAgainNextTime) {
  PlayArmed(3);
  const int target = GameMgr::Ins()->curLevelCfg.StarCondition.headshootCount;
  // Starting at 1 leaves the loop one headshot short of the target: with a target of 5 it sends 4,
  // and the star must still be unlit.
  for (int count = 1; count < target; ++count) Headshot();
  EXPECT_EQ(StarOf("Headshots"), "star_unlit");
  Headshot();
  EXPECT_EQ(StarOf("Headshots"), "icon_star");
  EXPECT_TRUE(Shows(fmt::format("{0}:{1}/{1}", MainText("HeadshootStr"), target)));

  Hurt(1);
  Hurt(1);
  EXPECT_EQ(StarOf("NoDamage"), "star_broken");
  // Two hits but a single child under the star: the second hit must not break it again.
  EXPECT_EQ(Hud().Owner().Child("NoDamage/Star")->ChildCount(), 1);

  PlayLevel(3);
  EXPECT_EQ(StarOf("NoDamage"), "icon_star");
  EXPECT_EQ(StarOf("Headshots"), "star_unlit");
}

TEST_F(MainUITest, TheComboShowsFromTheSecondKillUpToThreeDigits) {
  PlayArmed(kRifleLevel);
  HeatShotCombo& combo = *Hud().HeadShotCombo;
  // The kill counts have to rise, because the loop below only adds to one running combo and cannot
  // go back.
  for (const auto& [kills, expected] : {std::pair{1, ""}, {2, "2"}, {10, "10"}, {305, "305"}, {1000, "999"}}) {
    while (combo.CurCombo() < kills) combo.AddComboNum();
    std::string shown;
    for (const Ref<Object>& digit : combo.Owner().Child("Digits")->Children()) {
      // Each digit is told by the last character of its sprite name, so 305 is read as 3, 0 and 5.
      // Inactive digits are skipped, which leaves an empty string after a single kill.
      if (digit->IsActive()) shown += digit->Get<Image>()->sprite.Name().back();
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(MainUITest, ToastsKeepTheirOwnTimeAndStayOnScreen) {
  PlayArmed(kRifleLevel);
  // Puts the pointer two units from the corner, where the small toast is most likely to cross the
  // left edge checked below.
  Send(PointerEvent{PointerAction::Move, {2, 2}});
  Hud().GetLittleTips("A small one");
  Hud().GetLittleTips("A big one", true);
  RunFor(0.5F);
  EXPECT_GT(Interface::ScreenRect(*Hud().Owner().Child("LittleTips")).min.x, -1);
  Picture("hud_toasts");
  // The small toast is gone 1.6 seconds after the call while the big one still shows; by 3.1
  // seconds both have ended.
  RunFor(1.1F);
  EXPECT_FALSE(Shows("A small one"));
  EXPECT_TRUE(Shows("A big one"));
  RunFor(1.5F);
  EXPECT_FALSE(Shows("A big one"));
}

TEST_F(MainUITest, APanelThatIsStillToComeEndsWithItsLevel) {
  PlayArmed(3);
  // The panel is due in a second and the level is quit before that; the 1.5 seconds that follow
  // would be enough for it to appear.
  Hud().ShowVictorPanel(1);
  GameMgr::Ins()->QuitGame();
  RunFor(1.5F);
  EXPECT_FALSE(FindInWorld<VictorPanel>());

  PlayLevel(3);
  Hud().Failed("", 1);
  PlayLevel(3);
  EXPECT_FALSE(FindInWorld<FailPanel>());
}

TEST_F(MainUITest, AGiftSkinComesBeforeTheVictoryPanel) {
  PlayArmed(Config::GIVE_MP5_SKIN);
  Hud().ShowVictorPanel(0);
  // The victory panel was asked for without delay, so its absence after half a second is due to
  // the gift card, and closing the card lets it come.
  RunFor(0.5F);
  EXPECT_FALSE(FindInWorld<VictorPanel>());
  EXPECT_EQ(Tables().skinMgr.GetUseSkinID("1001"), Config::MP5_SKIN_ID);
  TapOn("UnlockPanel/Close");
  EXPECT_TRUE(RunUntil([] { return bool(FindInWorld<VictorPanel>()); }));
}

// Nothing in the game makes this panel; one placed under the display notes a drag that lasts.
TEST_F(MainUITest, APlacedDragHintClosesOnceADragHasLastedASecond) {
  PlayArmed(kRifleLevel);
  GuidePanel& panel =
      *Instantiate(Document::Parse(R"({"GuidePanel": {"ShootUI": "Shoot"}, "children": {"Shoot": {"active": false}}})",
                                   "GuidePanel"),
                   "GuidePanel", Hud().Owner())
           ->Get<GuidePanel>();
  const auto hold = [&](float seconds) {
    Send(PointerEvent{PointerAction::Down, kOpenGround});
    RunFor(seconds);
    Send(PointerEvent{PointerAction::Up, kOpenGround});
  };
  // Two holds of 0.7 seconds make 1.4 together, yet the panel stays open: the time starts afresh
  // with each press, and only the single hold of 1.2 is long enough.
  hold(0.7F);
  hold(0.7F);
  EXPECT_FALSE(panel.close);
  hold(1.2F);
  EXPECT_TRUE(panel.close);
  panel.ShowShootUI();
  EXPECT_TRUE(panel.Owner().Child("Shoot")->IsActive());
}

// No level has a tip, so an open sight brings no shooting hint; made by hand, it shows each gun's text in full.
TEST_F(MainUITest, TheShootingHintStaysAwayButFitsItsTexts) {
  options.locale = "ru";
  PlayArmed(kRifleLevel);
  // The sight must be open already, or the missing hint would prove nothing.
  ASSERT_TRUE(*CameraSetting::isFire);
  EXPECT_FALSE(FindInWorld<GuideShoot>());
  GuideShoot& hint = *Instantiate("UI/GuideShoot", Hud().Owner())->Get<GuideShoot>();
  for (const char* key : {"SniperGuide", "RifleGuide", "PistolGuide"}) {
    hint.SetContent(MainText(key));
    Frames();
    EXPECT_TRUE(Shows(MainText(key)));
    Picture(fmt::format("hud_shooting_hint_{}", key));
  }
}

TEST_F(MainUITest, TheBusiestDisplayFitsInEveryLanguageAndShape) {
  // Each language gets another shape of screen, 16:9, 4:3 and 20:9, so long texts and narrow or
  // wide layouts are tried together.
  const std::tuple<const char*, Size> cases[] = {{"en", {1280, 720}}, {"ru", {1024, 768}}, {"ja", {1600, 720}}};
  for (const auto& [language, size] : cases) {
    options.locale = language;
    options.size = size;
    PlayArmed(3);
    for (int kill = 0; kill < 12; ++kill) Hud().HeadShotCombo->AddComboNum();
    Hurt(30);
    (*GameEvenet::EnemyAttackEvent)(Player::Ins()->Owner());
    Headshot();
    Hud().ShowMainKeyUI(3);
    Hud().lookBtn->SetActive(true);
    Hud().GetFlyBlood(Vec2(size) / 2.0F, PlayerPart::Head, 120);
    Hud().GetFlyBlood(Vec2(size) / 2.0F, PlayerPart::Pelvis, 45);
    HoldFire(0.25F);
    Picture(fmt::format("hud_busy_{}", language));
  }
}

}  // namespace
}  // namespace game
