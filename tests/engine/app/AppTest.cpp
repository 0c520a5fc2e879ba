/*
 * Tests the app as a whole: the order within a frame, saving, repeatable runs, the data folder,
 * screenshots, analytics, links and the command line. Launch starts a game on the fixture's
 * options and folder, replacing one already running, and a frame is run by hand or by Run. Diarist
 * leaves its trace in the saved preferences, which lets a test read the order of calls even after
 * its object is gone.
 */
#include "support/AppTest.h"

#include "engine/app/CommandLine.h"
#include "engine/core/Random.h"
#include "engine/framework/Scheduler.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

// Writes what happens to it into the save.
class Diarist final : public Component {
  static void Note(const std::string& what) { Preferences::SetString("Diary", Preferences::GetString("Diary") + what); }

  Sequence Count() {
    co_await NextFrame();
    Note("sequence ");
  }
  // The delay is requested before the sequence but is noted after it: the order comes from the
  // phases of the frame, not from these lines.
  void OnEnable() override {
    Scheduler::Delay(this, 0, [] { Note("delay "); });
    Run(Count());
  }
  void Start() override { Note("start "); }
  void Update() override {
    if (!Input::KeyPressed(Keyboard::B)) return;
    Note("update ");
    // Destroying the owner here does not cut the frame short. The sequence and the delay are still
    // heard, and OnDestroy comes last.
    Owner().Destroy();
  }
  void OnDestroy() override { Note("destroyed"); }
};

REGISTER_COMPONENT(Diarist);

TEST_F(AppTest, AFrameRunsInOrderAndIsSavedAtItsEnd) {
  UseScene(R"({"Diarist": {}})");
  Launch();
  Send(KeyEvent{Keyboard::B});

  // A copy taken while the game is running holds what a crash would leave, so the diary must
  // already be on disk when the frame ends.
  const TempFolder crashed;
  std::filesystem::copy(data.path, crashed.path);
  const Preferences saved(crashed.path);
  EXPECT_EQ(Preferences::GetString("Diary"), "start update sequence delay destroyed");
}

// The second Launch closes the first game. No frame has run in either, so the closing note is all
// there is.
TEST_F(AppTest, WhatIsWrittenWhileClosingIsSaved) {
  UseScene(R"({"Diarist": {}})");
  Launch();
  Launch();
  EXPECT_EQ(Preferences::GetString("Diary"), "destroyed");
}

// Each run leaves a connection and a posted key behind. Had the connection survived, the next run
// would draw two random numbers a frame and end with another one.
TEST_F(AppTest, RunsRepeatAndLeaveNothingToTheNext) {
  const auto play = [this] {
    App run(options);
    Scheduler::EveryFrame().Connect(nullptr, [] { Random().Next(); });
    // Three frames of 2 seconds move the wall clock by 6 but the game's time by 0.3, as a long
    // frame counts for a tenth of a second.
    for (int frame = 0; frame < 3; ++frame) run.Frame(2);
    Input::Post(KeyEvent{});
    return fmt::format("{} {:.1f} {} {}", FormatDateTime(WallClock::Now()), Time::Now(), Input::KeyHeld({}),
                       Random().Next());
  };
  const std::string first = play();
  EXPECT_TRUE(first.starts_with("2025-03-10T12:00:06 0.3 false")) << first;
  EXPECT_EQ(play(), first);
  ++options.seed;
  EXPECT_NE(play(), first);
}

TEST_F(AppTest, ASecondGameOnTheSameFolderIsRefused) {
  Launch();
  EXPECT_EQ(ErrorOf([this] { App{options}; }),
            "the game is already running with the data folder " + data.path.string());
  // The refusal must leave the first game able to go on.
  Frames();
}

// Quit lets the current frame finish and starts no other, so the count stays at 3.
TEST_F(AppTest, RunEndsWhenTheGameQuits) {
  Launch();
  Scheduler::EveryFrame().Connect(nullptr, [] {
    if (Time::Frame() == 3) Application::Quit();
  });
  app->Run();
  EXPECT_EQ(Time::Frame(), 3);
}

TEST_F(AppTest, DrawsOffScreenRunAfterRun) {
  options.mode = WindowMode::Offscreen;
  // In a PNG the name IHDR is followed by the width in four bytes, highest first. The letters d
  // and x are 100 and 120, so each can stand as the last byte. The length of 7 is given because
  // the zeros would otherwise end the string.
  for (const char width : {'d', 'x'}) {
    options.size = {width, 90};
    Launch();
    app->Frame(frameSeconds);
    app->Screenshot(assets.path / "Shot.png");
    EXPECT_EQ(ReadFile(assets.path / "Shot.png").substr(12, 8), std::string("IHDR\0\0\0", 7) + width);
  }
}

TEST_F(AppTest, AnalyticsAddsALineForEachEvent) {
  Launch();
  Analytics::Get().Record("first", {});
  // The clock goes back a day, yet the lines stay in the order of recording.
  WallClock::Shift(std::chrono::days(-1));
  Analytics::Get().Record("second", {{"a", "b"}});
  EXPECT_EQ(DataFolder::Read(LocalAnalytics::kFile), R"({"event":"first","parameters":{},"time":"2025-03-10T12:00:00"}
{"event":"second","parameters":{"a":"b"},"time":"2025-03-09T12:00:00"}
)");
}

TEST_F(AppTest, OpensOnlySecureAddressesAndOurOwnPages) {
  Launch();
  std::vector<std::string> opened;
  Application::Get().linkOpened.Connect(nullptr, [&](const std::string& address) { opened.push_back(address); });
  // Of these the first opens, and the other two are the faults counted below. Our own page is a
  // file address too, so the scheme alone does not decide.
  for (const char* link : {"https://a.example/", "file:///etc/passwd", "../play.sh"}) Application::OpenLink(link);
  Application::OpenLink(Application::Settings().privacyPage);
  ASSERT_EQ(opened.size(), 2U);
  EXPECT_TRUE(opened[1].starts_with("file:///") && opened[1].ends_with(".html")) << opened[1];
  EXPECT_EQ(TakeFaults().size(), 2U);
}

TEST(CommandLineTest, ReadsOptionsAndNamesWhatIsWrong) {
  using Arguments = std::vector<std::string>;
  const AppOptions options = CommandLine(Arguments{"--size", "800x600", "--dev", "--data-dir", "here"}).options;
  EXPECT_EQ(options.size, Size(800, 600));
  EXPECT_EQ(options.dataFolder, "here");
  EXPECT_TRUE(options.development);

  // Each error has to name the argument at fault. An option is not taken as the value of the one
  // before it, and a size needs both numbers, neither of them zero.
  const std::pair<Arguments, std::string> wrong[] = {{{"--fast"}, "--fast"},
                                                     {{"--size"}, "--size"},
                                                     {{"--data-dir", "--dev"}, "--data-dir"},
                                                     {{"--size", "800"}, "800"},
                                                     {{"--size", "0x600"}, "0x600"}};
  for (const auto& test : wrong) {
    EXPECT_NE(ErrorOf([&] { CommandLine{test.first}; }).find(test.second), std::string::npos) << test.second;
  }
}

}  // namespace
}  // namespace engine
