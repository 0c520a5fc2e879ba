/*
 * Tests the download of newer tables against a small HTTP server that runs in the same process on
 * its own thread. Publish fills the map of files that the server hands out, and Refresh restarts
 * the game, runs JsonUtil and returns the health found together with whether a download took
 * place. The health tells the sources apart: 100 is the built-in table, 111 and 222 are published
 * ones. Both threads use the map, so it is guarded by a mutex.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "game/foundation/tables/JsonUtil.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

constexpr int kBuiltInHealth = 100;

// A table server on loopback whose tables are the built-in ones, but for John's health.
struct TableRefresh : GameTest {
  TableRefresh() {
    // This handler runs on a thread of the server, hence the lock. A path that is not in the map
    // is answered with 404.
    server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      ++requests;
      const auto file = files.find(request.matches[1]);
      file == files.end() ? void(response.status = 404) : response.set_content(file->second, "text/plain");
    });
    // Binding comes before the thread starts, because the port is needed for the settings below.
    const int port = server.bind_to_any_port("127.0.0.1");
    listener = std::thread([this] { server.listen_after_bind(); });
    Launch();
    // The launch above makes the configured address known, so that it can be replaced in the file.
    // The new address holds from the next launch on.
    assets.Write("Settings.json", Replace(ReadAsset("Settings.json"), Application::Settings().tableServer,
                                          fmt::format("http://127.0.0.1:{}/", port)));
    options.networkReachable = true;
  }
  // Waits until the server runs, since a stop that came too early would have no effect and join
  // would wait for ever.
  ~TableRefresh() override {
    while (!server.is_running()) std::this_thread::yield();
    server.stop();
    listener.join();
  }

  // Publishes a whole set of tables under a version. The damage runs last and while the mutex is
  // held, so it must not lock it again.
  void Publish(
      int version, int health, const std::function<void()>& damage = [] {}) {
    const std::scoped_lock lock(mutex);
    for (const std::string& table : ListAssets("DataAssets", ".json")) {
      files[table + ".json"] = ReadAsset("DataAssets/" + table + ".json");
    }
    // The server lacks this table, and a refresh has to succeed all the same.
    files.erase("PlayingMethod.json");
    Json texts = Json::object();  // a server gives the sheets of texts as one table
    for (const std::string& sheet : ListAssets("DataAssets/Language", ".json")) {
      const Json sheetTexts = Json::parse(files["Language/" + sheet + ".json"]);
      for (const auto& [group, rows] : sheetTexts.items()) {
        // Rows of one group from several sheets end up in one array.
        for (const Json& row : rows) texts[group].push_back(row);
      }
    }
    files["Language.json"] = texts.dump();
    files["Role.json"] = Replace(files["Role.json"], "\"hp\": 100", fmt::format("\"hp\": {}", health));
    files["JsonVersion.txt"] = fmt::format("{}\n", version);
    damage();
  }

  // Restarts and refreshes; gives John's health, and whether the tables were downloaded.
  std::pair<int, bool> Refresh() {
    Launch();
    // Reset after the launch, so that the count covers the refresh alone.
    requests = 0;
    std::optional<bool> downloaded;
    JsonUtil::CompleteEvent->Connect(nullptr, [&](bool inServer) { downloaded = inServer; });
    NewObject("Loader")->Add<JsonUtil>()->Init(false);
    // Gives up after 30000 frames of at least a millisecond each. If the event has not come by
    // then, value() throws and the test fails.
    for (int frame = 0; !downloaded && frame < 30000; ++frame) {
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {Tables().roleAssets.roleInfos[0].hp, downloaded.value()};
  }

  httplib::Server server;
  std::thread listener;
  std::mutex mutex;
  std::map<std::string, std::string> files;
  std::atomic<int> requests = 0;
};

TEST_F(TableRefresh, ANewVersionIsDownloadedOnceAndThenReadFromTheCache) {
  Publish(1, 111);
  EXPECT_EQ(Refresh(), std::pair(111, true));
  EXPECT_EQ(*JsonUtil::Progress, 100);
  EXPECT_EQ(Refresh(), std::pair(111, false));
  // A single request is enough to find that the version has not changed.
  EXPECT_EQ(requests, 1);
  options.networkReachable = false;
  EXPECT_EQ(Refresh(), std::pair(111, false));
  EXPECT_EQ(requests, 0);

  // The saved version now differs from that of the game, so the cache is dropped. The network is
  // still off, which leaves the built-in health of 100.
  PlayerPrefsData::SetString("Version", "0.1");
  EXPECT_EQ(Refresh(), std::pair(kBuiltInHealth, false)) << "no cache outlives an update of the game";
}

TEST_F(TableRefresh, AFailureMidwayOrRubbishLeavesTheOldCacheWhole) {
  Publish(1, 111);
  Refresh();
  // The four ways to fail are a missing table, one that is not JSON, one without its keys and a
  // version that is no number.
  const std::function<void()> damages[] = {
      [this] { files.erase("Store.json"); },
      [this] { files["Store.json"] = "<html>"; },
      [this] { files["Store.json"] = "{}"; },
      [this] { files["JsonVersion.txt"] = "two"; },
  };
  for (const auto& damage : damages) {
    Publish(2, 222, damage);
    // Health 111 and not 222 shows that no table of the failed set got into the cache, although
    // Role.json itself was sound.
    EXPECT_EQ(Refresh(), std::pair(111, false));
    EXPECT_EQ(TakeErrors().size(), 1);
  }
  Publish(2, 222);
  // The same version 2 is fetched now, so the failures above did not mark it as received.
  EXPECT_EQ(Refresh(), std::pair(222, true));

  // Spoils one cached table. The health falls back to 100 although the cached Role.json is
  // untouched, so the cache is used whole or not at all.
  data.Write("Skin.json", "{");
  EXPECT_EQ(Refresh(), std::pair(kBuiltInHealth, false));
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace game
