/*
 * Plays the opening level through pointer events: one thumb drags the view onto the nearest head
 * while the other holds the trigger. After the win it doubles and collects the reward, then
 * launches again to see that gold, stars and progress were kept.
 */
#include "game/hud/results/VictorPanel.h"
#include "game/level/ActorTest.h"

namespace game {
namespace {

// A new player with a thumb on the view and a thumb for the buttons.
class FirstRunSlow : public GameTest {
 protected:
  static constexpr int kLeftThumb = 0;
  static constexpr int kRightThumb = 1;

  void AimAtNearestHead() {
    constexpr float kPixelsPerDegree = 5;
    const Ref<Object> nearest = ZombieMgr::Ins()->GetNearCustomPoint(Player::Ins()->Position());
    // Without a target the game still runs on, so the next zombie can come.
    if (!nearest) return Frames();
    const Ray sight = GameMgr::GetRay();
    const Vec3 head = GetPartObj(nearest->Get<Zombie>()->ZE, PlayerPart::Head).Position();
    const Vec3 miss = ToEuler(LookRotation(head - sight.origin)) - ToEuler(LookRotation(sight.direction));
    // The drag adds to where the thumb already is: a head 4 degrees off in yaw moves it 20 pixels
    // in x, and 2 degrees of pitch move it -10 in y.
    leftThumb += Vec2(SignedAngle(miss.y), -SignedAngle(miss.x)) * kPixelsPerDegree;
    Send(PointerEvent{PointerAction::Move, leftThumb, kLeftThumb});
  }

  void Fight() {
    // The cap ends a fight that nobody wins, and the test's check of the outcome then fails.
    for (int burst = 0; burst < 400 && GameMgr::Ins()->RunOutcome() == Outcome::Open; ++burst) {
      leftThumb = {500, 400};
      Send(PointerEvent{PointerAction::Down, leftThumb, kLeftThumb});
      for (int step = 0; step < 8; ++step) AimAtNearestHead();
      // A button out of reach makes this a burst of aiming alone. Down and Up hang on the same
      // value, so each press gets its release.
      const std::optional<Vec2> trigger = Reachable("FireBtn");
      if (trigger) Send(PointerEvent{PointerAction::Down, *trigger, kRightThumb});
      for (int step = 0; step < 8; ++step) AimAtNearestHead();
      if (trigger) Send(PointerEvent{PointerAction::Up, *trigger, kRightThumb});
      Send(PointerEvent{PointerAction::Up, leftThumb, kLeftThumb});
    }
  }

  void Touch(std::string_view path) {
    if (!RunUntil([&] { return Reachable(path).has_value(); })) Fail("no control \"{}\" can be touched", path);
    Tap(*Reachable(path), kRightThumb);
  }

  Vec2 leftThumb{};
};

TEST_F(FirstRunSlow, TwoThumbsWinADoubledRewardThatOutlivesARestart) {
  LaunchGame();
  ASSERT_TRUE(RunUntil([] { return GameMgr::Ins()->IsPlaying(); }, 20));
  const int before = VarnholtGame::Assets().Gold.Get();
  Fight();
  ASSERT_EQ(GameMgr::Ins()->RunOutcome(), Outcome::Won);
  ASSERT_TRUE(RunUntil([] { return bool(FindInWorld<VictorPanel>()); }));
  RunFor(2.5F);
  // What the win paid undoubled. If it was 50, the relaunched game must hold 100 more than before.
  const int plain = VarnholtGame::Assets().Gold.Get() - before;
  EXPECT_GT(plain, 0);
  Touch("VictorPanel/Double");
  RunFor(9);
  Touch("VictorPanel/Receive");
  RunFor(1);

  LaunchGame();
  EXPECT_EQ(GameMgr::Ins()->completeLevel, 1);
  EXPECT_EQ(VarnholtGame::Assets().Gold.Get(), before + 2 * plain);
  EXPECT_GT(VarnholtGame::Assets().GetStar(1), 0);
}

}  // namespace
}  // namespace game
