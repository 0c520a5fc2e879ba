/*
 * Drives the start screen as a player would: consent, loading count, update prompt and the change
 * to the main scene. The fixture selects StartScene before the launch, and a test may launch
 * several times to see what the saved consent changes. Progress is read from the percentage on the
 * screen. The last test damages one table at a time and expects the start to stop with a single
 * line.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/ui/Ui.h"
#include "game/foundation/start/VersionUpdatePanel.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

struct StartScreen : GameTest {
  StartScreen() { options.firstScene = "StartScene"; }

  // Reads the number from the text on the screen; stoi stops at the first character that is no
  // digit, so a sign after it does no harm.
  static int Percent() { return std::stoi(World::Get().Top().Child("Percent")->Get<Text>()->text); }
  static bool InMainScene() { return World::Get().SceneName() == "MainScene"; }
};

TEST_F(StartScreen, RefusingQuitsAndAgreeingIsAskedForOnce) {
  Launch();
  // Three seconds without an answer must leave the count at 0.
  RunFor(3);
  Picture("consent");
  EXPECT_TRUE(Percent() == 0 && Shows("Version:" + Application::Version()));
  TapOn("Refuse");
  EXPECT_TRUE(app->IsQuitting());

  Launch();
  TapOn("Agree");
  RunFor(1);
  Picture("loading");
  EXPECT_NEAR(Percent(), 45, 3);
  EXPECT_TRUE(RunUntil([] { return Percent() == 100; }));
  EXPECT_TRUE(RunUntil(InMainScene, 0.1F));

  // The consent is saved by now, so this launch reaches the main scene without a tap.
  Launch();
  EXPECT_TRUE(RunUntil(InMainScene, 3));
}

TEST_F(StartScreen, TheCountStandsStillUnderTheUpdatePrompt) {
  Launch();
  TapOn("Agree");
  const auto prompt = FindInWorld<VersionUpdatePanel>(Search::All);
  prompt->SetActive(true);
  prompt->Initialized(false);
  // The count is read after the prompt opens and must be the same three seconds later. Closing the
  // prompt lets it go on.
  const int before = Percent();
  RunFor(3);
  Picture("update");
  EXPECT_EQ(Percent(), before);
  std::string link;
  Application::Get().linkOpened.Connect(nullptr, [&](const std::string& opened) { link = opened; });
  TapOn("UpdatePanel/Update");
  EXPECT_TRUE(link.ends_with("/store/apps/details?id=" + Application::Settings().identifier));
  TapOn("UpdatePanel/Close");
  EXPECT_TRUE(RunUntil(InMainScene, 3));
}

TEST_F(StartScreen, ABrokenTableIsNamedInOneLineAndNothingIsSaved) {
  const struct {
    std::string table, from, to, line;
  } cases[] = {
      {"Role", "\"roleInfos\": [", "\"roleInfos\": ", "DataAssets/Role.json: "},
      {"Role", "\"hp\": 100", "\"hp\": \"many\"", "DataAssets/Role.json: roleInfos/0/hp: a number is expected here"},
      {"Skin", "\"100102\"", "\"100101\"", "DataAssets/Skin.json: SkinInfos: \"100101\" stands twice"},
      {"Arsenal", "\"level\": 2,", "\"level\": 1,", "DataAssets/Arsenal.json: arsenalInfoLevels: level 1 of \"1001\""},
      {"GameConfig", "SpanFactor", "Span", "DataAssets/GameConfig.json: no key \"SpanFactor\""},
      {"GameConfig", "\"True\"", "\"Yes\"", "DataAssets/GameConfig.json: HasAds: \"Yes\" is neither True nor False"},
  };
  Launch();
  // Sets the consent directly, so that the launches below get past the question and reach the
  // tables.
  PlayerPrefsData::SetFlag("AgreePrivecy");
  for (const auto& [table, from, to, line] : cases) {
    const std::string file = "DataAssets/" + table + ".json";
    assets.Write(file, Replace(ReadAsset(file), from, to));
    Launch();
    RunFor(3);
    const auto lines = TakeFaults();
    ASSERT_EQ(lines.size(), 1) << line;
    EXPECT_EQ(lines[0].substr(0, line.size()), line);
    EXPECT_FALSE(InMainScene() || PlayerPrefsData::HasKey("Level"));
    // Removing the altered copy brings the shipped table back. Otherwise the next case would start
    // with two broken tables.
    std::filesystem::remove(assets.path / file);
  }
}

}  // namespace
}  // namespace game
