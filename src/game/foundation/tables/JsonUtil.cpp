/*
 * Chooses where the run's tables come from, loads them once and announces the result. Init either
 * loads the built-in tables at once or runs Refresh, which compares the server's version number
 * with the stored one and downloads when they differ. A download only fills the cache in the data
 * folder; LoadCache then reads the tables from there, and falls back to LoadBuiltIn when a file is
 * missing or unusable. Both ways end in Complete, which sets the state before it tells the
 * listeners.
 */
#include "game/foundation/tables/JsonUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpRequest.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/TableFiles.h"

namespace game {
namespace {

// What the server holds. The defend mode's table is always the built-in one.
constexpr std::array jsonName{"GameConfig",       "Level",    "Language", "Skin", "Arsenal", "Weather",
                              "ZombieCharacters", "PropInfo", "Role",     "Store"};
constexpr std::string_view kVersionKey = "JsonVersion";

std::string FileOf(const std::string& table) { return table + ".json"; }

void DeleteCache() {
  for (const char* table : jsonName) DataFolder::Delete(FileOf(table));
}

// An interruption leaves files missing, which is noticed, and never files of two versions.
void ReplaceCache(const TableTexts& texts) {
  // Deleting comes first, so that a write that stops halfway leaves a gap that LoadCache notices.
  DeleteCache();
  for (const auto& [table, text] : texts) DataFolder::Write(FileOf(table), text);
}

// What comes from outside may be unusable without anything being wrong with the game.
bool Succeeds(const std::function<void()>& action) {
  // Only an EngineError counts as a failure here; other exceptions pass through.
  try {
    action();
    return true;
  } catch (const EngineError& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace

REGISTER_COMPONENT(JsonUtil);

void JsonUtil::Init(bool isloadLocalDate) {
  if (TablesLoaded()) return Owner().Destroy();
  Owner().KeepAcrossScenes();
  if (isloadLocalDate) return LoadBuiltIn();
  DropStaleCache();
  Run(Refresh());
}

void JsonUtil::DropStaleCache() {
  if (PlayerPrefsData::GetString("Version") == Application::Version()) return;
  // The files go before the new version is noted, so an interruption in between repeats the
  // deletion at the next start.
  DeleteCache();
  PlayerPrefsData::SetString("Version", Application::Version());
}

Sequence JsonUtil::Refresh() {
  *LoadState = LoadState::Loading;
  if (!Application::NetworkReachable()) {
    Log::Info("无网络链接 直接加载本地数据");
    co_return LoadCache();
  }
  HttpRequest request(Application::Settings().tableServer + "JsonVersion.txt");
  co_await Until([&] { return request.Poll(); });
  // A reply that is not a number is treated like a failed request.
  const auto version = request.Succeeded() ? ParseInt(request.Text()) : std::nullopt;
  if (!version) {
    Log::Error("网络连接错误:JsonVersion.txt");
    co_return LoadCache();
  }
  Log::Info("{}->{}", PlayerPrefsData::GetInt(kVersionKey), *version);
  // Any difference counts, so a lower number on the server also brings a download.
  if (*version != PlayerPrefsData::GetInt(kVersionKey)) co_await DownloadTables(*version);
  LoadCache();
}

// Collects all the texts in memory before touching the cache, so a failed request leaves the old
// files as they were.
Sequence JsonUtil::DownloadTables(int version) {
  TableTexts texts;
  for (const char* table : jsonName) {
    HttpRequest request(Application::Settings().tableServer + FileOf(table));
    for (bool done = false; !done;) {
      co_await NextFrame();
      // The texts already held count as whole tables: with three done and the fourth at half, (0.5
      // + 3) / 10 * 100 gives 35.
      done = request.Poll();
      *Progress = (request.Progress() + float(texts.size())) / jsonName.size() * 100;
    }
    if (!request.Succeeded()) co_return Log::Error("网络连接错误:{}", FileOf(table));
    texts[table] = request.Text();
  }
  // The trial read comes first, and its failure keeps ReplaceCache from running, so unreadable
  // tables never replace a usable cache.
  loadInServer = Succeeds([&] { ReadTables(texts); }) && Succeeds([&] { ReplaceCache(texts); });
  if (!loadInServer) co_return;
  // Noted last, so the number is not stored for files that were not all written.
  PlayerPrefsData::SetInt(kVersionKey, version);
  Log::Info("下载服务器成功");
}

void JsonUtil::LoadCache() {
  const bool complete =
      std::ranges::all_of(jsonName, [](const char* table) { return DataFolder::Exists(FileOf(table)); });
  const auto adopt = [] {
    TableTexts texts;
    for (const char* table : jsonName) texts[table] = DataFolder::Read(FileOf(table));
    // ReadTables throws before anything is adopted, so the fallback starts without half-loaded
    // tables.
    AdoptTables(ReadTables(texts));
  };
  if (!complete || !Succeeds(adopt)) return LoadBuiltIn();
  Complete("加载本地缓存成功");
}

void JsonUtil::LoadBuiltIn() {
  // Nothing catches an error here, as there is no further source to fall back on.
  AdoptTables(ReadTables());
  Complete("加载StreamingAssets成功");
}

void JsonUtil::Complete(std::string_view note) const {
  *LoadState = LoadState::Succeed;
  (*CompleteEvent)(loadInServer);
  Log::Info("{}", note);
}

}  // namespace game
