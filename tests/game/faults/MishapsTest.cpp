/*
 * Puts the game through troubles from outside: a save that cannot be written or was damaged, lost
 * focus, clock jumps, odd window sizes and long stalls. The save tests buy gold, close the game
 * and launch it again to see which amount survives. The others play a level and check that time,
 * health and the pause state hold.
 */
#include "engine/platform/WallClock.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/level/GameMgr.h"
#include "game/support/GameTest.h"
#include "support/Disks.h"

namespace game {
namespace {

using namespace std::chrono_literals;

struct Mishaps : GameTest {
  Mishaps() {
    PrepareVeteran(7, [] { PlayerPrefsData::SetInt("Coucher", 5000); });
  }

  static int Gold() { return VarnholtGame::Assets().Gold.Get(); }

  void LaunchAndBuyGold() {
    LaunchGame();
    RunFor(0.5F);
    // The panel does not show at every launch, and while open it could cover the button needed
    // next.
    if (Reachable("SignInPanel/Close")) TapOn("SignInPanel/Close");
    const int before = Gold();
    TapOn("UserData/Gold");
    RunFor(0.5F);
    TapOn("GoldDoubleItem/Upper");
    EXPECT_GT(Gold(), before);
  }

  void ExpectOneLine(const std::string& part) {
    // Takes the reported lines away, so a later call judges just what came after. Other lines are
    // allowed, but the expected one must appear exactly once.
    const auto lines = TakeFaults();
    EXPECT_EQ(std::ranges::count_if(lines, [&](const auto& line) { return line.find(part) != std::string::npos; }), 1)
        << testing::PrintToString(lines);
  }

  // Trouble is a guard whose lifetime is the inner block. The purchase and the closing happen
  // under it, and it ends before the last launch, which has to show the gold saved before the
  // trouble began.
  template <class Trouble>
  void PlayThrough(const auto&... arguments) {
    LaunchAndBuyGold();
    const int saved = Gold();
    Close();
    {
      const Trouble trouble(arguments...);
      LaunchAndBuyGold();
      Close();
    }
    ExpectOneLine("cannot write the save");
    LaunchGame();
    EXPECT_EQ(Gold(), saved);
  }
};

TEST_F(Mishaps, AFullDiskIsReportedAndLosesNothingSavedBefore) { PlayThrough<FullDisk>(); }

TEST_F(Mishaps, AReadOnlyFolderIsReportedAndLosesNothingSavedBefore) { PlayThrough<ReadOnly>(data.path); }

TEST_F(Mishaps, ATruncatedOrOverwrittenSaveIsRestored) {
  const Path file = data.path / "save.db";
  for (const bool truncated : {true, false}) {
    LaunchAndBuyGold();
    const int saved = Gold();
    Close();
    // Done while the game is closed. One pass cuts the file after 5000 bytes, the other replaces
    // it with text that is no save at all.
    WriteFile(file, truncated ? ReadFile(file).substr(0, 5000) : "somebody's shopping list");
    LaunchGame();
    ExpectOneLine("restoring the last good copy");
    EXPECT_EQ(Gold(), saved);
  }
}

TEST_F(Mishaps, AFightWaitsWhileThePlayerIsAwayUntilTheyChooseToGoOn) {
  for (const bool duringIntro : {true, false}) {
    LaunchGame();
    // Here the focus is lost before the level begins, so the level itself has to open in a pause.
    if (duringIntro) Send(FocusLostEvent{});
    PlayLevel(3);
    if (!duringIntro) {
      RunFor(2);
      Send(FocusLostEvent{});
    }
    Frames();
    ASSERT_EQ(GameMgr::Ins()->gameState, GameState::Pause) << duringIntro;
    const float played = GameMgr::Ins()->gameTime.gameTime;
    const int health = VarnholtGame::Game().HP.Get();
    RunFor(30);
    // Coming back must not resume the fight; that takes the tap on Continue.
    Send(FocusGainedEvent{});
    RunFor(1);
    EXPECT_EQ(GameMgr::Ins()->gameState, GameState::Pause);
    // Compared exactly, as not even one frame may count while paused.
    EXPECT_EQ(GameMgr::Ins()->gameTime.gameTime, played);
    EXPECT_EQ(VarnholtGame::Game().HP.Get(), health);
    TapOn("PausePanel/Continue");
    RunFor(1);
    EXPECT_TRUE(GameMgr::Ins()->IsPlaying());
    Close();
  }
}

TEST_F(Mishaps, AFightGoesOnThroughClockJumpsResizesAndStalls) {
  PlayLevel(3);
  // The clock goes back 400 days with a window of a single pixel, then forward 30 years with a
  // tall one.
  for (const auto& [shift, size] : {std::pair(-24h * 400, Size{1, 1}), std::pair(24h * 365 * 30, Size{400, 900})}) {
    WallClock::Shift(shift);
    Window::Get().Resize(size);
    Send(FocusLostEvent{});
    const double before = Time::Now();
    // Eight seconds arrive as one frame, yet the game's clock may advance by no more than about a
    // tenth of a second. Otherwise a stall would carry bullets and zombies far in one step.
    app->Frame(8, Drawing::Skipped);
    EXPECT_LT(Time::Now() - before, 0.11);
    RunFor(0.5F);
  }
  Window::Get().Resize(options.size);
  // Losing the focus may have paused the fight, so it is resumed if the button is there.
  if (Reachable("PausePanel/Continue")) TapOn("PausePanel/Continue");
  RunFor(1);
  EXPECT_TRUE(GameMgr::Ins()->IsPlaying());
  TapOn("PauseBtn");
  TapOn("PausePanel/Home");
}

}  // namespace
}  // namespace game
