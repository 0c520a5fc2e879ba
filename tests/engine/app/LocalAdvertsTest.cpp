/*
 * Tests the adverts that the engine plays itself from a trailer template. The fixture launches a
 * game, writes a trailer with a skip button and gathers the adverts' signals into one string, so
 * each test checks which were sent and in what order. An advert has to be loaded, given time to
 * report that, and then shown.
 */
#include "engine/platform/Adverts.h"
#include "engine/platform/Application.h"
#include "support/AppTest.h"

namespace engine {
namespace {

class LocalAdvertsTest : public AppTest {
 protected:
  LocalAdvertsTest() {
    Launch();
    WriteTrailer(R"({"Canvas": {"space": "Screen"}, "AdvertTrailer": {"skipButton": "Skip"},
                     "children": {"Skip": {"UiRect": {"size": [100, 100]}, "Button": {}}}})");
    Adverts& adverts = Adverts::Get();
    adverts.Initialize(Application::Settings().advertAccount);
    Listen(adverts.loaded, "loaded ");
    Listen(adverts.failed, "failed ");
    Listen(adverts.completed, "completed ");
    Listen(adverts.skipped, "skipped ");
    Listen(adverts.closed, "closed ");
  }

  void Listen(Signal<>& signal, const char* word) {
    signal.Connect(nullptr, [this, word] { reports += word; });
  }
  void WriteTrailer(std::string_view json) {
    assets.Write("Templates/" + Application::Settings().advertTemplate + ".json", json);
  }
  void LoadAndShow() {
    Adverts::Get().Load(Application::Settings().advertSlot);
    RunFor(1);
    Adverts::Get().Show();
  }

  std::string reports;
};

// Loading twice is reported once. The trailer completes between 4.9 and 5.1 seconds, and the
// second Show plays nothing because its load is used up.
TEST_F(LocalAdvertsTest, CompletesAfterFiveSecondsAndPlaysOncePerLoad) {
  Adverts::Get().Load(Application::Settings().advertSlot);
  LoadAndShow();
  RunFor(4.9F);
  EXPECT_EQ(reports, "loaded ");
  RunFor(0.2F);
  Adverts::Get().Show();
  RunFor(6);
  EXPECT_EQ(reports, "loaded completed closed ");
  EXPECT_EQ(World::Get().Top().ChildCount(), 0);
}

TEST_F(LocalAdvertsTest, ASkippedTrailerNeverCompletes) {
  LoadAndShow();
  RunFor(1);
  // The middle of the screen is where the skip button lies.
  Tap(Vec2(options.size) / 2.0F);
  RunFor(6);
  EXPECT_EQ(reports, "loaded skipped closed ");
}

TEST_F(LocalAdvertsTest, AWrongSlotFailsAndABrokenTrailerOnlyCloses) {
  // Replaces the fixture's trailer before anything is loaded.
  WriteTrailer("{}");
  Adverts::Get().Load("another");
  RunFor(1);
  LoadAndShow();
  RunFor(6);
  EXPECT_EQ(reports, "failed loaded closed ");
  EXPECT_EQ(TakeFaults().size(), 1U);
  EXPECT_EQ(World::Get().Top().ChildCount(), 0);
}

}  // namespace
}  // namespace engine
